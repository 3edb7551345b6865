// The checks give their findings as data, each located by record, cell and field, so that an editor can
// point at the cell; tbftool's text is made from them.

#include "check.h"
#include "fixture_writer.h"
#include "qt_printing.h"
#include "tbf_format.h"

#include <QTemporaryDir>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::checkFile;
    using authoring::Verdict;

    struct Located {
        int cell;
        QString field;
        QString message; // a part of it
    };

    struct FindingCase {
        const char* name;
        std::function<void(TbfBuilder&)> edit;
        Verdict verdict;
        Located expected;
    };
    void PrintTo(const FindingCase& c, std::ostream* os) { *os << c.name; }

    const FindingCase kCases[] = {
        { "RefusedColour", [](TbfBuilder& b) { b.editCell(40, [](ElementRecord& r) { r.BackColor = 0x7F000000; }); },
            Verdict::Refused, { 40, QStringLiteral("BackColor"), QString() } },
        { "SymbolWithNoText",
            [](TbfBuilder& b) { b.editCell(3, [](ElementRecord& r) { r.Symbol = TaggedValue::null(); }); },
            Verdict::Refused, { 3, QStringLiteral("Symbol"), QStringLiteral("null") } },
        { "LowContrast",
            [](TbfBuilder& b) {
                b.editCell(7, [](ElementRecord& r) {
                    r.ForeColor = 0x808080;
                    r.BackColor = 0x808080;
                });
            },
            Verdict::Loads, { 7, QStringLiteral("ForeColor"), QStringLiteral("less than 4.5 : 1") } },
        { "DuplicateSymbol",
            [](TbfBuilder& b) {
                const TaggedValue symbol = b.cellAt(5).Symbol;
                b.editCell(9, [&symbol](ElementRecord& r) { r.Symbol = symbol; });
            },
            Verdict::Loads, { 9, QStringLiteral("Symbol"), QStringLiteral("same symbol as cell 5") } },
    };

    class CheckFindings : public testing::TestWithParam<FindingCase> { };

    TEST_P(CheckFindings, AreLocatedByRecordCellAndField)
    {
        QTemporaryDir dir;
        TbfBuilder b;
        GetParam().edit(b);
        const authoring::CheckReport report = checkFile(b.write(dir));
        ASSERT_EQ(report.verdict, GetParam().verdict);
        const Located& want = GetParam().expected;
        std::optional<authoring::Finding> found = report.refusal;
        if (report.verdict == Verdict::Loads) {
            // The sample table has warnings of its own, elsewhere.
            const auto at = std::find_if(report.warnings.cbegin(), report.warnings.cend(),
                [&want](const authoring::Finding& f) { return f.cell == want.cell; });
            ASSERT_NE(at, report.warnings.cend());
            found = *at;
        }
        ASSERT_TRUE(found.has_value());
        EXPECT_EQ(found->cell, want.cell);
        EXPECT_EQ(found->record, want.cell + kFirstElementRecord - 1);
        EXPECT_EQ(found->field, want.field);
        EXPECT_TRUE(found->message.contains(want.message)) << found->message.toStdString();
        EXPECT_FALSE(found->message.contains(QStringLiteral("cell %1 ").arg(want.cell)))
            << "the message says what, the other fields say where";
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, CheckFindings, testing::ValuesIn(kCases),
        [](const testing::TestParamInfo<FindingCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace tabulo::test
