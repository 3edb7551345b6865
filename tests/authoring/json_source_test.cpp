// The JSON source's refusals name the line, counted as the author's editor counts it.

#include "json_source.h"
#include "qt_printing.h"

#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    TEST(JsonSource, NamesTheLineWhicheverLineEndsTheFileHas)
    {
        for (const char* lineEnd : { "\n", "\r\n", "\r" }) {
            SCOPED_TRACE(testing::PrintToString(QByteArray(lineEnd)));
            const QByteArray json = QByteArray("{\n  \"format\": \"TBF 1.0\",\n  oops\n}\n").replace("\n", lineEnd);
            try {
                authoring::fromJson(json);
                ADD_FAILURE() << "accepted";
            } catch (const authoring::SourceFailure& failure) {
                EXPECT_TRUE(failure.place.startsWith(QStringLiteral("line 3, column "))) << failure.what();
            }
        }
    }

} // namespace
} // namespace tabulo::test
