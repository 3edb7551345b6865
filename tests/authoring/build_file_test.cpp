// One record's bytes, as the editor's byte budget counts them: the same layout buildFile writes, fitting
// up to 219 bytes and refused, with the record and the field named, at 220.

#include "build_file.h"
#include "fixture_writer.h"
#include "qt_printing.h"

#include <gtest/gtest.h>

namespace tabulo::test {
namespace {

    using authoring::cellRecord;
    using authoring::fileInfoRecord;
    using authoring::SourceFailure;

    // A cell whose record takes exactly `size` bytes: a text caption and a quick info filling the rest.
    ElementRecord cellOfSize(int size)
    {
        ElementRecord r;
        r.Symbol = TaggedValue::text(QStringLiteral("Fe"));
        // 30 fixed bytes, 4 for the text caption's code and count, 2 caption characters.
        r.QuickInfo = QString(size - 36, u'x');
        return r;
    }

    TEST(CellRecord, IsWhatBuildFileWritesForTheCell)
    {
        TbfBuilder builder;
        const authoring::TableSource table = authoring::readTable(builder.bytes());
        const QByteArray file = authoring::buildFile(table);
        for (int cell : { 1, 26, 216 }) {
            const QByteArray record = cellRecord(cell, table.cells(cell));
            EXPECT_EQ(file.mid(qint64(authoring::recordOfCell(cell) - 1) * kRecordLength, record.size()), record);
            EXPECT_EQ(record, tbfwrite::element(table.cells(cell)));
        }
    }

    TEST(CellRecord, FitsAt219BytesAndIsRefusedAt220)
    {
        EXPECT_EQ(cellRecord(5, cellOfSize(219)).size(), 219);
        try {
            cellRecord(5, cellOfSize(220));
            FAIL() << "a 220-byte record was taken";
        } catch (const SourceFailure& failure) {
            EXPECT_EQ(failure.record, 8);
            EXPECT_EQ(failure.field, QStringLiteral("QuickInfo"));
            EXPECT_TRUE(failure.problem.contains(QStringLiteral("220"))) << failure.problem.toStdString();
        }
    }

    TEST(CellRecord, NamesACharacterWithNoWindows1252Form)
    {
        ElementRecord r = cellOfSize(100);
        r.Data(3) = QStringLiteral("Ω at 20 °C");
        try {
            cellRecord(1, r);
            FAIL() << "a character outside Windows-1252 was taken";
        } catch (const SourceFailure& failure) {
            EXPECT_EQ(failure.field, QStringLiteral("Data(3)"));
            EXPECT_TRUE(failure.problem.contains(QStringLiteral("U+03A9"))) << failure.problem.toStdString();
        }
    }

    TEST(FileInfoRecord, FitsAt219BytesAndIsRefusedAt220)
    {
        FileInfoRecord info;
        info.AuthorName = QString(211, u'a'); // three counts and ExtraNumber take the other 8
        EXPECT_EQ(fileInfoRecord(3, info).size(), 219);
        info.ExtraText = QStringLiteral("b");
        EXPECT_THROW(fileInfoRecord(3, info), SourceFailure);
    }

} // namespace
} // namespace tabulo::test
