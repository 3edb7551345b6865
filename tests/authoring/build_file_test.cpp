// One record's bytes, as the editor's byte budget counts them: the same layout buildFile writes, fitting
// up to 219 bytes and refused, with the record and the field named, at 220.

#include "build_file.h"
#include "fixture_writer.h"
#include "qt_printing.h"

#include <functional>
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

    // A record's room in characters: what its texts share and take. One character is one byte, so the
    // room is the record's exactly: a cell with none left takes 219 bytes.
    struct RoomCase {
        const char* name;
        ElementRecord record;
        qint64 shared;
        qint64 used;
    };
    void PrintTo(const RoomCase& c, std::ostream* os) { *os << c.name; }

    ElementRecord captioned(const TaggedValue& caption, const QString& quickInfo = {})
    {
        ElementRecord r;
        r.Symbol = caption;
        r.QuickInfo = quickInfo;
        return r;
    }

    const RoomCase kRooms[] = {
        { "ATextCaptionIsOneOfTheTexts", captioned(TaggedValue::text(QStringLiteral("Fe")), QStringLiteral("Iron")),
            185, 6 },
        { "AWholeNumberIsNot", captioned(TaggedValue::integer(26), QStringLiteral("Iron")), 185, 4 },
        { "ADoubleTakesTenBytesOfItsOwn", captioned(TaggedValue::doubleValue(55.845)), 179, 0 },
        { "AnEmptyCaptionTakesTwo", captioned(TaggedValue::empty()), 187, 0 },
        { "AFullCell", cellOfSize(219), 185, 185 },
        // Each Windows-1252 character is one, the euro sign and the degree sign too.
        { "CharactersNotUnits", captioned(TaggedValue::text(QStringLiteral("€")), QStringLiteral("°C")), 185, 3 },
    };

    class CellTextRoom : public testing::TestWithParam<RoomCase> { };

    TEST_P(CellTextRoom, CountsWhatTheTextsShareAndTake)
    {
        const RoomCase& c = GetParam();
        const authoring::TextRoom room = authoring::cellTextRoom(c.record);
        EXPECT_EQ(room.shared, c.shared);
        EXPECT_EQ(room.used, c.used);
        // The record the file holds: its fixed fields and its texts, no more.
        EXPECT_EQ(cellRecord(1, c.record).size(), kRecordLength - room.left());
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, CellTextRoom, testing::ValuesIn(kRooms),
        [](const testing::TestParamInfo<RoomCase>& info) { return std::string(info.param.name); });

    // A text that cannot be stored, in numbers: by how much the record's texts are too long, counting
    // every text of the record and not only those up to the field where the file's layout runs out;
    // which character has no byte. The tool's own words stay as they are.
    struct TextRefusalCase {
        const char* name;
        std::function<void(ElementRecord&)> change; // of a cell with the caption "Fe" and 161 characters
        const char* field;
        authoring::TextRefusal expected;
        const char* toolSays;
    };
    void PrintTo(const TextRefusalCase& c, std::ostream* os) { *os << c.name; }

    using Kind = authoring::TextRefusal::Kind;
    using Texts = authoring::TextRefusal::Texts;

    // Iron's texts: 161 characters, 24 left.
    ElementRecord iron()
    {
        ElementRecord r = captioned(TaggedValue::text(QStringLiteral("Fe")), QString(38, u'q'));
        const int lengths[] = { 9, 6, 14, 23, 11, 21, 9, 28 };
        for (int row = 1; row <= kPropertyRows; ++row)
            r.Data(row) = QString(lengths[row - 1], u'd');
        return r;
    }

    const TextRefusalCase kTextRefusals[] = {
        // The quick info grows; the layout runs out at the last text, but the excess is the record's.
        { "QuickInfoOneTooMany", [](ElementRecord& r) { r.QuickInfo += QString(25, u'x'); }, "Data(8)",
            { Kind::TooLong, Texts::CellWithTextCaption, 1, 185, {}, 0 }, "219 a record holds" },
        { "QuickInfoTwelveTooMany", [](ElementRecord& r) { r.QuickInfo += QString(36, u'x'); }, "Data(8)",
            { Kind::TooLong, Texts::CellWithTextCaption, 12, 185, {}, 0 }, "Windows-1252" },
        // The layout runs out at the seventh text; the eighth counts as well.
        { "TheTextsAfterTheFieldCount", [](ElementRecord& r) { r.QuickInfo += QString(60, u'x'); }, "Data(7)",
            { Kind::TooLong, Texts::CellWithTextCaption, 36, 185, {}, 0 }, "up to here they take 193" },
        { "ANumberCaptionIsNoText",
            [](ElementRecord& r) {
                r.Symbol = TaggedValue::longInteger(26);
                r.QuickInfo += QString(30, u'x');
            },
            "Data(8)", { Kind::TooLong, Texts::Cell, 6, 183, {}, 0 }, "bytes" },
        { "FarTooLong", [](ElementRecord& r) { r.Data(3) = QString(70000, u'x'); }, "Data(3)",
            { Kind::TooLong, Texts::CellWithTextCaption, 70000 - 14 - 24, 185, {}, 0 }, "far more than" },
        { "AnAlmostEqualSign", [](ElementRecord& r) { r.Data(2) = QStringLiteral("≈ 55.8"); }, "Data(2)",
            { Kind::NoByte, Texts::CellWithTextCaption, 0, 0, QStringLiteral("≈"), 1 }, "U+2248" },
        { "ASurrogatePairStaysWhole", [](ElementRecord& r) { r.QuickInfo = QStringLiteral("Fe 🔥"); }, "QuickInfo",
            { Kind::NoByte, Texts::CellWithTextCaption, 0, 0, QStringLiteral("🔥"), 4 }, "U+1F525" },
    };

    class CellTextRefusal : public testing::TestWithParam<TextRefusalCase> { };

    TEST_P(CellTextRefusal, SaysWhyInNumbers)
    {
        const TextRefusalCase& c = GetParam();
        ElementRecord r = iron();
        ASSERT_EQ(authoring::cellTextRoom(r).left(), 24);
        c.change(r);
        try {
            cellRecord(65, r);
            FAIL() << "taken";
        } catch (const SourceFailure& failure) {
            EXPECT_EQ(failure.field, QLatin1String(c.field));
            ASSERT_TRUE(failure.text);
            const authoring::TextRefusal& t = *failure.text;
            EXPECT_EQ(t.kind, c.expected.kind);
            EXPECT_EQ(t.texts, c.expected.texts);
            EXPECT_EQ(t.excess, c.expected.excess);
            EXPECT_EQ(t.shared, c.expected.shared);
            EXPECT_EQ(t.character, c.expected.character);
            EXPECT_EQ(t.position, c.expected.position);
            EXPECT_TRUE(failure.problem.contains(QLatin1String(c.toolSays))) << failure.problem.toStdString();
        }
    }

    INSTANTIATE_TEST_SUITE_P(Authoring, CellTextRefusal, testing::ValuesIn(kTextRefusals),
        [](const testing::TestParamInfo<TextRefusalCase>& info) { return std::string(info.param.name); });

    TEST(FileInfoRecord, FitsAt219BytesAndIsRefusedAt220)
    {
        FileInfoRecord info;
        info.AuthorName = QString(211, u'a'); // three counts and ExtraNumber take the other 8
        EXPECT_EQ(fileInfoRecord(3, info).size(), 219);
        EXPECT_EQ(authoring::fileInfoTextRoom(info).left(), 0);
        info.ExtraText = QStringLiteral("bc");
        try {
            fileInfoRecord(3, info);
            FAIL() << "a 221-byte record was taken";
        } catch (const SourceFailure& failure) {
            ASSERT_TRUE(failure.text);
            EXPECT_EQ(failure.text->texts, authoring::TextRefusal::Texts::ByLine);
            EXPECT_EQ(failure.text->excess, 2);
            EXPECT_EQ(failure.text->shared, 211);
        }
    }

} // namespace
} // namespace tabulo::test
