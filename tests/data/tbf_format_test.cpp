/*
 * Exercises the TBF record format in both directions: tbfwrite builds exact byte images of header,
 * file-info and element records, and TbfImage reads them back. A file is a run of 1-based records
 * of kRecordLength (219) bytes, and test::TbfBuilder places cell n in record n + 3. The reading
 * tests cover round trips, Windows-1252 text, short files that read as zeros, record numbers out
 * of range, fields that overrun their record, and what a failed or successful read does to the
 * record it fills.
 */
#include "failure.h"
#include "fixture_writer.h"
#include "tbf_format.h"

#include "qt_printing.h"

#include <gtest/gtest.h>

namespace tabulo {
namespace {

    QByteArray hex(const char* text) { return QByteArray::fromHex(text); }

    // Record 4, for example, starts at 3 × kRecordLength.
    constexpr qint64 recordStart(int record) { return qint64(record - 1) * kRecordLength; }

    TEST(TbfWrite, HeaderRecordBytes)
    {
        const QByteArray header = tbfwrite::header();
        // 49 bytes: a 2-byte type code 8 (text), a 2-byte count 0x2D = 45, then the 45 Latin-1
        // characters of kHeaderText.
        ASSERT_EQ(header.size(), 49);
        EXPECT_EQ(header.left(4), hex("08002D00"));
        EXPECT_EQ(header.mid(4), kHeaderText.toLatin1());
    }

    ElementRecord heliumExample()
    {
        ElementRecord r;
        r.Symbol = TaggedValue::text(QStringLiteral("He"));
        r.ForeColor = 0x00000000;
        r.BackColor = 0x00FFFF00; // cyan
        r.QuickInfo = QStringLiteral("Helium");
        return r;
    }

    TEST(TbfWrite, ElementRecordBytes)
    {
        // Little-endian fields in order: Hidden; Symbol as type code 8, count 2 and "He";
        // ForeColor; BackColor; QuickInfo as count 6 and "Helium"; HideProperties; eight empty
        // Data counts.
        EXPECT_EQ(tbfwrite::element(heliumExample()),
            hex("0000"
                "080002004865"
                "00000000"
                "00FFFF00"
                "060048656C69756D"
                "0000"
                "00000000000000000000000000000000"));
        // Every text empty and a 2-byte empty Symbol: 2 + 2 + 4 + 4 + 2 + 2 + 16 = 32 bytes.
        EXPECT_EQ(tbfwrite::element(ElementRecord {}).size(), 32); // the smallest element record
        // Two empty text counts, a 2-byte number and one more empty count make 8 bytes.
        EXPECT_EQ(tbfwrite::fileInfo(FileInfoRecord {}).size(), 8);
    }

    TEST(TbfWrite, RefusesWhatTheFormatCannotHold)
    {
        EXPECT_THROW(tbfwrite::text(QString::fromUtf8("中")), FormatFailure);
        // Text counts are 16 bits, so 65535 characters is the longest text, taking 2 + 65535
        // bytes.
        EXPECT_THROW(tbfwrite::text(QString(65536, u'x')), FormatFailure);
        EXPECT_EQ(tbfwrite::text(QString(65535, u'x')).size(), 65537);
        // padRecord fills content out to 219 bytes with zeros and refuses anything longer.
        EXPECT_THROW(tbfwrite::padRecord(QByteArray(220, 'x'), 9), FormatFailure);
        EXPECT_EQ(tbfwrite::padRecord(QByteArray(219, 'x'), 9), QByteArray(219, 'x'));
        EXPECT_EQ(tbfwrite::padRecord(hex("01"), 9), hex("01") + QByteArray(218, '\0'));
    }

    TEST(TbfImage, ReadsTheExampleRecordAndItsLayout)
    {
        const TbfImage image(test::TbfBuilder().cell(1, heliumExample()).bytes());
        ElementLayout at;
        // The reported field offsets are absolute within the file, so they count from the start of
        // record 4.
        EXPECT_EQ(image.readElement(4, &at), heliumExample());
        const qint64 base = recordStart(4);
        EXPECT_EQ(at.Hidden, base);
        EXPECT_EQ(at.Symbol, base + 2);
        EXPECT_EQ(at.ForeColor, base + 8);
        EXPECT_EQ(at.BackColor, base + 12);
        EXPECT_EQ(at.QuickInfo, base + 16);
        EXPECT_EQ(at.HideProperties, base + 24);
        for (int i = 0; i < kPropertyRows; ++i)
            EXPECT_EQ(at.Data[static_cast<std::size_t>(i)], base + 26 + qint64(2) * i);
    }

    TEST(TbfImage, EveryKindOfSymbolRoundTrips)
    {
        const TaggedValue values[] = { TaggedValue::empty(), TaggedValue::null(), TaggedValue::integer(-12),
            TaggedValue::longInteger(-70000), TaggedValue::single(1.25f), TaggedValue::doubleValue(-2.5e-300),
            TaggedValue::currency(-123456789012345), TaggedValue::date(36526.25),
            TaggedValue::text(QString::fromUtf8("Fe – €")), TaggedValue::boolean(-1), TaggedValue::boolean(1) };
        for (const TaggedValue& v : values) {
            ElementRecord r = test::sampleCell(9);
            r.Symbol = v;
            // Each value is written alone as record 1 of its own image, so only the Symbol's
            // encoding changes from round to round. boolean(1) checks that a nonzero value other
            // than -1 still compares equal after the trip.
            const TbfImage image(tbfwrite::padRecord(tbfwrite::element(r), 1));
            EXPECT_EQ(image.readElement(1), r) << int(v.type());
        }
    }

    TEST(TbfImage, TextsAreWindows1252)
    {
        FileInfoRecord info;
        // AuthorName is count 3 with bytes 80 81 9F, then CreatedOn is count 1 with E9, followed
        // by a zero number and an empty ExtraText. Those bytes decode to €, U+0081 and Ÿ, and to
        // é.
        const TbfImage image(hex("0300"
                                 "80819F"
                                 "0100"
                                 "E9"
                                 "0000"
                                 "0000"));
        info.AuthorName = QString::fromUtf8("€\u0081Ÿ");
        info.CreatedOn = QString::fromUtf8("é");
        EXPECT_EQ(image.readFileInfo(1), info);
    }

    TEST(TbfImage, BytesBeyondTheEndReadAsZero)
    {
        // With no bytes at all, every field reads as zeros, so each record comes back as its
        // default value.
        const TbfImage empty { QByteArray() };
        EXPECT_EQ(empty.size(), 0);
        EXPECT_EQ(empty.readHeader(), TaggedValue::empty());
        EXPECT_EQ(empty.readFileInfo(3), FileInfoRecord {});
        EXPECT_EQ(empty.readElement(219), ElementRecord {});

        // A text whose count is present but whose characters are cut off by the end of the file.
        const TbfImage cut(hex("0500"
                               "4142"));
        EXPECT_EQ(cut.size(), 4);
        // The count says 5 but only AB is present; the three missing bytes read as zero and become
        // NUL characters.
        EXPECT_EQ(cut.readFileInfo(1).AuthorName, QStringLiteral("AB") + QString(3, QChar(0)));
    }

    TEST(TbfImage, KeepsTheFirst219RecordsOnly)
    {
        // Everything past the last record is dropped, so the trailing 0xFF bytes leave the final
        // cell intact.
        const QByteArray file = test::TbfBuilder().bytes() + QByteArray(5000, '\xFF');
        const TbfImage image(file);
        EXPECT_EQ(image.size(), kFileLength);
        EXPECT_EQ(image.readElement(219), test::sampleCell(216));
    }

    TEST(TbfImage, RecordNumbersOutsideTheFileAreRefused)
    {
        const TbfImage image { QByteArray() };
        EXPECT_THROW(image.readElement(0), std::out_of_range);
        EXPECT_THROW(image.readElement(220), std::out_of_range);
        EXPECT_THROW(image.readFileInfo(220), std::out_of_range);
    }

    // A field that runs past the end of its record names the record, the field and where it starts.
    struct OverrunCase {
        const char* name;
        int record;
        QByteArray bytes; // the record's content (cut at 219)
        QString field;
        qint64 fieldOffset; // within the record
        QString foundContains;
    };

    void PrintTo(const OverrunCase& c, std::ostream* os) { *os << c.name; }

    class FieldOverrun : public ::testing::TestWithParam<OverrunCase> { };

    TEST_P(FieldOverrun, IsAFormatFailure)
    {
        const OverrunCase& c = GetParam();
        const TbfImage image(test::TbfBuilder().rawRecord(c.record, c.bytes).bytes());
        try {
            // The record number picks the reader: 1 is the header, anything below
            // kFirstElementRecord is file information, and the rest are elements.
            if (c.record == 1)
                image.readHeader();
            else if (c.record < kFirstElementRecord)
                image.readFileInfo(c.record);
            else
                image.readElement(c.record);
            FAIL() << "no failure";
        } catch (const FormatFailure& f) {
            EXPECT_EQ(f.record, c.record);
            EXPECT_EQ(f.field, c.field);
            // The failure's offset is absolute: the record's start plus the field's offset within
            // it.
            EXPECT_EQ(f.offset, recordStart(c.record) + c.fieldOffset);
            // found quotes what was read. That may be a count such as 300, a shortfall such as "2
            // more bytes", or the bad type code: 0820 read little-endian is 0x2008, shown as 8200.
            EXPECT_TRUE(f.found.contains(c.foundContains)) << f.found.toStdString();
        }
    }

    // Starts from a default record, so with an empty Symbol the fields begin at Hidden 0, Symbol
    // 2, ForeColor 4, BackColor 8, QuickInfo 12 and Data(1) 16. These are the offsets the cases
    // below rely on until a text grows.
    QByteArray elementWith(const std::function<void(ElementRecord&)>& edit)
    {
        ElementRecord r;
        edit(r);
        return tbfwrite::element(r);
    }

    // clang-format off
    INSTANTIATE_TEST_SUITE_P(Cases, FieldOverrun, ::testing::Values(
        OverrunCase { "QuickInfoCount300", 8, elementWith([](ElementRecord& r) { r.QuickInfo = QString(300, u'q'); }),
            QStringLiteral("QuickInfo"), 12, QStringLiteral("300") },
        OverrunCase { "Data3RunsPast", 12, elementWith([](ElementRecord& r) { r.Data(3) = QString(198, u'd'); }),
            QStringLiteral("Data(3)"), 20, QStringLiteral("198") },
        // 188 more bytes in Data(3) still fit there, but leave Data(8) one byte short of its count.
        OverrunCase { "Data3OneByteTooMany", 12, elementWith([](ElementRecord& r) { r.Data(3) = QString(188, u'd'); }),
            QStringLiteral("Data(8)"), 218, QStringLiteral("2 more bytes") },
        OverrunCase { "Data8OneByteTooMany", 219, elementWith([](ElementRecord& r) {
                // A QuickInfo of 100 characters ends at 114 and HideProperties at 116, and Data(1)
                // to Data(7) take two bytes each. That puts Data(8)'s count at 130, and 2 + 88
                // bytes from there reach 220, one past the record.
                r.QuickInfo = QString(100, u'q'); r.Data(8) = QString(219 - 132 + 1, u'd'); }),
            QStringLiteral("Data(8)"), 130, QStringLiteral("88") },
        OverrunCase { "SymbolTextTooLong", 5, elementWith([](ElementRecord& r) {
                // The Symbol's type code and count start at 2, so 216 characters would end at 222.
                r.Symbol = TaggedValue::text(QString(216, u's')); }),
            QStringLiteral("Symbol"), 2, QStringLiteral("216") },
        OverrunCase { "ForeColorPushedPastTheEnd", 5, elementWith([](ElementRecord& r) {
                // With 211 characters the Symbol ends at 217, leaving only 2 of the 4 bytes
                // ForeColor needs.
                r.Symbol = TaggedValue::text(QString(211, u's')); }),
            QStringLiteral("ForeColor"), 217, QStringLiteral("4 more bytes") },
        OverrunCase { "UnknownSymbolCode", 6, hex("0000" "0900"), QStringLiteral("Symbol"), 2,
            QStringLiteral("type code 9") },
        OverrunCase { "ArrayCode", 6, hex("0000" "0820"), QStringLiteral("Symbol"), 2, QStringLiteral("8200") },
        OverrunCase { "AuthorName", 2, hex("DB00"), QStringLiteral("AuthorName"), 0, QStringLiteral("219") },
        OverrunCase { "ExtraTextOneByteTooMany", 3, tbfwrite::fileInfo({ QString(100, u'a'), QString(100, u'c'), 0,
                QString(12, u'x') }), QStringLiteral("ExtraText"), 206, QStringLiteral("12") },
        OverrunCase { "HeaderCount", 1, hex("0800" "FFFF"), QStringLiteral("Header"), 0,
            QStringLiteral("65535") }),
    [](const auto& info) { return std::string(info.param.name); });
    // clang-format on

    TEST(TbfImage, ReadingIntoARecordLeavesItWholeWhenTheRecordFails)
    {
        const ElementRecord before = test::sampleCell(5);
        ElementRecord into = before;
        // Record 8 holds a text Symbol "A" and two colours, then a QuickInfo count of 0x012C = 300
        // that overruns the record, so the read fails partway.
        const TbfImage image(test::TbfBuilder()
                                 .rawRecord(8,
                                     QByteArray::fromHex("0000"
                                                         "0800"
                                                         "0100"
                                                         "41"
                                                         "00000000"
                                                         "00000000"
                                                         "2C01"))
                                 .bytes());
        EXPECT_THROW(image.readElement(8, into), FormatFailure);
        // A failed read leaves the target exactly as it was, not half-filled.
        EXPECT_EQ(into, before);
    }

    TEST(TbfImage, ReadingIntoARecordLeavesItsCopiesAlone)
    {
        // The new record reuses the old one's storage; copies that share it must not change.
        ElementRecord into = test::sampleCell(5);
        into.Symbol = TaggedValue::text(QStringLiteral("Xx"));
        const ElementRecord copy = into;
        const QString symbolCopy = into.Symbol.toText();
        const TbfImage image(test::TbfBuilder().bytes());
        image.readElement(4, into);
        EXPECT_EQ(into, test::sampleCell(1));
        // copy and symbolCopy must keep the old texts even though into was overwritten.
        EXPECT_EQ(copy.Symbol, TaggedValue::text(QStringLiteral("Xx")));
        EXPECT_EQ(symbolCopy, QStringLiteral("Xx"));
        EXPECT_EQ(copy.QuickInfo, QStringLiteral("Element 5"));
        EXPECT_EQ(copy.Data(8), QStringLiteral("cell 5 row 8"));

        // A text Symbol read over another kind, and another kind over a text.
        into.Symbol = TaggedValue::integer(3);
        image.readElement(4, into);
        EXPECT_EQ(into.Symbol, TaggedValue::text(QStringLiteral("E1")));
        const TbfImage other(
            test::TbfBuilder().editCell(1, [](ElementRecord& r) { r.Symbol = TaggedValue::date(2); }).bytes());
        other.readElement(4, into);
        EXPECT_EQ(into.Symbol, TaggedValue::date(2));
    }

    TEST(TbfImage, RecordsOfExactly219BytesRead)
    {
        ElementRecord r;
        r.Symbol = TaggedValue::text(QString(5, u's'));
        r.QuickInfo = QString(80, u'q');
        // An empty element takes 32 bytes, and a 5-character text Symbol adds 7 (2 + 2 + 5 against
        // 2). QuickInfo adds 80, and Data(8) fills the remaining 219 − 32 − 7 − 80 = 100 bytes
        // exactly.
        r.Data(8) = QString(219 - 32 - 7 - 80, u'd');
        ASSERT_EQ(tbfwrite::element(r).size(), kRecordLength);
        // Two 100-character texts with their counts make 204 bytes; the number, ExtraText's count
        // and 11 characters bring the total to 219.
        FileInfoRecord info { QString(100, u'a'), QString(100, u'c'), -5, QString(11, u'x') };
        ASSERT_EQ(tbfwrite::fileInfo(info).size(), kRecordLength);

        // Cell 216 lands in record 219, the last one, so the full-length element record also ends
        // exactly at the end of the file.
        const TbfImage image(test::TbfBuilder().cell(216, r).info(3, info).bytes());
        EXPECT_EQ(image.readElement(219), r);
        EXPECT_EQ(image.readFileInfo(3), info);
    }

} // namespace
} // namespace tabulo
