#pragma once

#include "types.h"

#include <QLocale>
#include <QString>
#include <cstdint>
#include <utility>
#include <variant>

namespace tabulo {

// Type codes as numbered by OLE Automation's VARTYPE; these are the ones a data file may use.
enum class VarType : std::uint16_t {
    Empty = 0,
    Null = 1,
    Integer = 2, // 16-bit
    Long = 3, // 32-bit
    Single = 4,
    Double = 5,
    Currency = 6, // 64-bit count of ten-thousandths
    Date = 7, // OLE Automation date: days since 1899-12-30, time as the fraction
    String = 8,
    Boolean = 11, // 0 false, anything else true (-1 on disk)
};

bool isKnownVarType(std::uint16_t code);

// The values each kind holds. Whatever makes a value from outside input (the editor's captions, the
// JSON and CSV sources) refuses anything beyond them and names the range.

// The payloads of the whole-number kinds: Integer and Boolean 16 bits, Long 32 bits, Currency 64 bits
// of ten-thousandths.
std::pair<std::int64_t, std::int64_t> wholeRange(VarType type);
inline constexpr std::int64_t kCurrencyScale = 10000;
// Whether a number rounds to a finite single-precision value rather than to infinity.
bool fitsSingle(double v);
// The largest value of Single or Double whose text form reads back as a value of the kind: the
// kind's maximum cut to the digits the text form shows (3.402823E+38, 1.79769313486231E+308).
double largestShown(VarType type);
// The days that the date form shows, counted from 1899-12-30: 0100-01-01 to 9999-12-31 (with its times).
inline constexpr double kFirstDate = -657434;
inline constexpr double kLastDate = 2958465;

// A value that keeps its type code and its payload, as a cell's Symbol does.
class TaggedValue {
public:
    TaggedValue() = default; // empty

    static TaggedValue empty() { return {}; }
    static TaggedValue null();
    static TaggedValue integer(Int16 v);
    static TaggedValue longInteger(Int32 v);
    static TaggedValue single(float v);
    static TaggedValue doubleValue(double v);
    static TaggedValue currency(std::int64_t tenThousandths);
    static TaggedValue date(double oleDate);
    static TaggedValue text(const QString& v);
    static TaggedValue boolean(Int16 v);

    VarType type() const { return type_; }
    bool isNull() const { return type_ == VarType::Null; }

    // Raw payload access for writers and dumps; each asserts nothing and returns 0/empty for other kinds.
    std::int64_t integerPayload() const; // Integer, Long, Currency, Boolean
    double floatPayload() const; // Single, Double, Date
    QString textPayload() const; // String

    // Makes this value a text and returns that text for writing in place. A value that already is a
    // text keeps its storage, so a reader that refills the same values need not allocate.
    QString& textForWriting();

    // The caption a cell shows for this value. Numbers follow `locale` (decimal separator, no grouping).
    // A null value and a date outside the years 100 to 9999 have no text form: throws DisplayFailure.
    QString toText(const QLocale& locale = QLocale()) const;

    friend bool operator==(const TaggedValue&, const TaggedValue&) = default;

private:
    using Payload = std::variant<std::monostate, std::int64_t, float, double, QString>;
    // The payload is built in place: moving a whole variant in trips GCC's uninitialised-use warning.
    template <typename T, typename... Args>
    TaggedValue(VarType t, std::in_place_type_t<T> kind, Args&&... args)
        : type_(t)
        , payload_(kind, std::forward<Args>(args)...)
    {
    }
    VarType type_ = VarType::Empty;
    Payload payload_;
};

} // namespace tabulo
