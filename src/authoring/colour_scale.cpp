/*
 * Maps a position from 0 to 1 onto a colour, either along one of three fixed palettes or along a
 * straight line in CIELAB between two colours the user gives. It also converts colours between
 * packed hex, `#RRGGBB` text and the stored integer form. ColourScale::at chooses by kind: the
 * palette tables go through sample, which blends neighbouring 8-bit steps in sRGB, while a
 * two-colour scale goes through toLab and fromLab. name and fromName turn a scale into text and
 * back: a palette by its index in kNames, a two-colour scale as two hex names joined by a colon.
 * textColourOn picks black or white text for a given background.
 */
#include "colour_scale.h"

#include <QRegularExpression>
#include <algorithm>
#include <array>
#include <cmath>

namespace tabulo::authoring {

namespace {

    // viridis (Stéfan van der Walt and Nathaniel Smith) and cividis (Jamie Nuñez, Christopher Anderton
    // and Ryan Renslow, PLoS ONE 13 (2018) e0199239), 256 steps each, as matplotlib lists them, to 8 bits.
    constexpr std::array<unsigned, 256> kViridis {
        0x440154,
        0x440256,
        0x450457,
        0x450559,
        0x46075A,
        0x46085C,
        0x460A5D,
        0x460B5E,
        0x470D60,
        0x470E61,
        0x471063,
        0x471164,
        0x471365,
        0x481467,
        0x481668,
        0x481769,
        0x48186A,
        0x481A6C,
        0x481B6D,
        0x481C6E,
        0x481D6F,
        0x481F70,
        0x482071,
        0x482173,
        0x482374,
        0x482475,
        0x482576,
        0x482677,
        0x482878,
        0x482979,
        0x472A7A,
        0x472C7A,
        0x472D7B,
        0x472E7C,
        0x472F7D,
        0x46307E,
        0x46327E,
        0x46337F,
        0x463480,
        0x453581,
        0x453781,
        0x453882,
        0x443983,
        0x443A83,
        0x443B84,
        0x433D84,
        0x433E85,
        0x423F85,
        0x424086,
        0x424186,
        0x414287,
        0x414487,
        0x404588,
        0x404688,
        0x3F4788,
        0x3F4889,
        0x3E4989,
        0x3E4A89,
        0x3E4C8A,
        0x3D4D8A,
        0x3D4E8A,
        0x3C4F8A,
        0x3C508B,
        0x3B518B,
        0x3B528B,
        0x3A538B,
        0x3A548C,
        0x39558C,
        0x39568C,
        0x38588C,
        0x38598C,
        0x375A8C,
        0x375B8D,
        0x365C8D,
        0x365D8D,
        0x355E8D,
        0x355F8D,
        0x34608D,
        0x34618D,
        0x33628D,
        0x33638D,
        0x32648E,
        0x32658E,
        0x31668E,
        0x31678E,
        0x31688E,
        0x30698E,
        0x306A8E,
        0x2F6B8E,
        0x2F6C8E,
        0x2E6D8E,
        0x2E6E8E,
        0x2E6F8E,
        0x2D708E,
        0x2D718E,
        0x2C718E,
        0x2C728E,
        0x2C738E,
        0x2B748E,
        0x2B758E,
        0x2A768E,
        0x2A778E,
        0x2A788E,
        0x29798E,
        0x297A8E,
        0x297B8E,
        0x287C8E,
        0x287D8E,
        0x277E8E,
        0x277F8E,
        0x27808E,
        0x26818E,
        0x26828E,
        0x26828E,
        0x25838E,
        0x25848E,
        0x25858E,
        0x24868E,
        0x24878E,
        0x23888E,
        0x23898E,
        0x238A8D,
        0x228B8D,
        0x228C8D,
        0x228D8D,
        0x218E8D,
        0x218F8D,
        0x21908D,
        0x21918C,
        0x20928C,
        0x20928C,
        0x20938C,
        0x1F948C,
        0x1F958B,
        0x1F968B,
        0x1F978B,
        0x1F988B,
        0x1F998A,
        0x1F9A8A,
        0x1E9B8A,
        0x1E9C89,
        0x1E9D89,
        0x1F9E89,
        0x1F9F88,
        0x1FA088,
        0x1FA188,
        0x1FA187,
        0x1FA287,
        0x20A386,
        0x20A486,
        0x21A585,
        0x21A685,
        0x22A785,
        0x22A884,
        0x23A983,
        0x24AA83,
        0x25AB82,
        0x25AC82,
        0x26AD81,
        0x27AD81,
        0x28AE80,
        0x29AF7F,
        0x2AB07F,
        0x2CB17E,
        0x2DB27D,
        0x2EB37C,
        0x2FB47C,
        0x31B57B,
        0x32B67A,
        0x34B679,
        0x35B779,
        0x37B878,
        0x38B977,
        0x3ABA76,
        0x3BBB75,
        0x3DBC74,
        0x3FBC73,
        0x40BD72,
        0x42BE71,
        0x44BF70,
        0x46C06F,
        0x48C16E,
        0x4AC16D,
        0x4CC26C,
        0x4EC36B,
        0x50C46A,
        0x52C569,
        0x54C568,
        0x56C667,
        0x58C765,
        0x5AC864,
        0x5CC863,
        0x5EC962,
        0x60CA60,
        0x63CB5F,
        0x65CB5E,
        0x67CC5C,
        0x69CD5B,
        0x6CCD5A,
        0x6ECE58,
        0x70CF57,
        0x73D056,
        0x75D054,
        0x77D153,
        0x7AD151,
        0x7CD250,
        0x7FD34E,
        0x81D34D,
        0x84D44B,
        0x86D549,
        0x89D548,
        0x8BD646,
        0x8ED645,
        0x90D743,
        0x93D741,
        0x95D840,
        0x98D83E,
        0x9BD93C,
        0x9DD93B,
        0xA0DA39,
        0xA2DA37,
        0xA5DB36,
        0xA8DB34,
        0xAADC32,
        0xADDC30,
        0xB0DD2F,
        0xB2DD2D,
        0xB5DE2B,
        0xB8DE29,
        0xBADE28,
        0xBDDF26,
        0xC0DF25,
        0xC2DF23,
        0xC5E021,
        0xC8E020,
        0xCAE11F,
        0xCDE11D,
        0xD0E11C,
        0xD2E21B,
        0xD5E21A,
        0xD8E219,
        0xDAE319,
        0xDDE318,
        0xDFE318,
        0xE2E418,
        0xE5E419,
        0xE7E419,
        0xEAE51A,
        0xECE51B,
        0xEFE51C,
        0xF1E51D,
        0xF4E61E,
        0xF6E620,
        0xF8E621,
        0xFBE723,
        0xFDE725,
    };
    // Read by sample exactly as kViridis is: entry 0 stands for t = 0 and entry 255 for t = 1, so
    // the entries must stay in scale order.
    constexpr std::array<unsigned, 256> kCividis {
        0x00224E,
        0x00234F,
        0x002451,
        0x002553,
        0x002554,
        0x002656,
        0x002758,
        0x002859,
        0x00285B,
        0x00295D,
        0x002A5F,
        0x002A61,
        0x002B62,
        0x002C64,
        0x002C66,
        0x002D68,
        0x002E6A,
        0x002E6C,
        0x002F6D,
        0x00306F,
        0x003070,
        0x003170,
        0x003171,
        0x013271,
        0x053371,
        0x083370,
        0x0C3470,
        0x0F3570,
        0x123570,
        0x143670,
        0x163770,
        0x18376F,
        0x1A386F,
        0x1C396F,
        0x1E3A6F,
        0x203A6F,
        0x213B6E,
        0x233C6E,
        0x243C6E,
        0x263D6E,
        0x273E6E,
        0x293F6E,
        0x2A3F6D,
        0x2B406D,
        0x2D416D,
        0x2E416D,
        0x2F426D,
        0x31436D,
        0x32436D,
        0x33446D,
        0x34456C,
        0x35456C,
        0x36466C,
        0x38476C,
        0x39486C,
        0x3A486C,
        0x3B496C,
        0x3C4A6C,
        0x3D4A6C,
        0x3E4B6C,
        0x3F4C6C,
        0x404C6C,
        0x414D6C,
        0x424E6C,
        0x434E6C,
        0x444F6C,
        0x45506C,
        0x46516C,
        0x47516C,
        0x48526C,
        0x49536C,
        0x4A536C,
        0x4B546C,
        0x4C556C,
        0x4D556C,
        0x4E566C,
        0x4F576C,
        0x50576C,
        0x51586D,
        0x52596D,
        0x535A6D,
        0x545A6D,
        0x555B6D,
        0x555C6D,
        0x565C6D,
        0x575D6D,
        0x585E6D,
        0x595E6E,
        0x5A5F6E,
        0x5B606E,
        0x5C616E,
        0x5D616E,
        0x5E626E,
        0x5E636F,
        0x5F636F,
        0x60646F,
        0x61656F,
        0x62656F,
        0x636670,
        0x646770,
        0x656870,
        0x656870,
        0x666970,
        0x676A71,
        0x686A71,
        0x696B71,
        0x6A6C71,
        0x6B6D72,
        0x6C6D72,
        0x6C6E72,
        0x6D6F72,
        0x6E6F73,
        0x6F7073,
        0x707173,
        0x717274,
        0x727274,
        0x727374,
        0x737475,
        0x747475,
        0x757575,
        0x767676,
        0x777776,
        0x777777,
        0x787877,
        0x797977,
        0x7A7A78,
        0x7B7A78,
        0x7C7B78,
        0x7D7C78,
        0x7E7C78,
        0x7E7D78,
        0x7F7E78,
        0x807F78,
        0x817F78,
        0x828079,
        0x838179,
        0x848279,
        0x858279,
        0x868379,
        0x878478,
        0x888578,
        0x898578,
        0x8A8678,
        0x8B8778,
        0x8C8878,
        0x8D8878,
        0x8E8978,
        0x8F8A78,
        0x908B78,
        0x918B78,
        0x928C78,
        0x928D78,
        0x938E78,
        0x948E77,
        0x958F77,
        0x969077,
        0x979177,
        0x989277,
        0x999277,
        0x9A9376,
        0x9B9476,
        0x9C9576,
        0x9D9576,
        0x9E9676,
        0x9F9775,
        0xA09875,
        0xA19975,
        0xA29975,
        0xA39A74,
        0xA49B74,
        0xA59C74,
        0xA69C74,
        0xA79D73,
        0xA89E73,
        0xA99F73,
        0xAAA073,
        0xABA072,
        0xACA172,
        0xADA272,
        0xAEA371,
        0xAFA471,
        0xB0A571,
        0xB1A570,
        0xB3A670,
        0xB4A76F,
        0xB5A86F,
        0xB6A96F,
        0xB7A96E,
        0xB8AA6E,
        0xB9AB6D,
        0xBAAC6D,
        0xBBAD6D,
        0xBCAE6C,
        0xBDAE6C,
        0xBEAF6B,
        0xBFB06B,
        0xC0B16A,
        0xC1B26A,
        0xC2B369,
        0xC3B369,
        0xC4B468,
        0xC5B568,
        0xC6B667,
        0xC7B767,
        0xC8B866,
        0xC9B965,
        0xCBB965,
        0xCCBA64,
        0xCDBB63,
        0xCEBC63,
        0xCFBD62,
        0xD0BE62,
        0xD1BF61,
        0xD2C060,
        0xD3C05F,
        0xD4C15F,
        0xD5C25E,
        0xD6C35D,
        0xD7C45C,
        0xD9C55C,
        0xDAC65B,
        0xDBC75A,
        0xDCC859,
        0xDDC858,
        0xDEC958,
        0xDFCA57,
        0xE0CB56,
        0xE1CC55,
        0xE2CD54,
        0xE4CE53,
        0xE5CF52,
        0xE6D051,
        0xE7D150,
        0xE8D24F,
        0xE9D34E,
        0xEAD34C,
        0xEBD44B,
        0xEDD54A,
        0xEED649,
        0xEFD748,
        0xF0D846,
        0xF1D945,
        0xF2DA44,
        0xF3DB42,
        0xF5DC41,
        0xF6DD3F,
        0xF7DE3E,
        0xF8DF3C,
        0xF9E03A,
        0xFBE138,
        0xFCE236,
        0xFDE334,
        0xFEE434,
        0xFEE535,
        0xFEE636,
        0xFEE838,
    };
    // ColorBrewer's nine-class Blues (Cynthia Brewer, colorbrewer2.org) without its two lightest steps,
    // which a neutral "no data" white would not stand apart from.
    constexpr std::array<unsigned, 7> kBlues { 0xC6DBEF, 0x9ECAE1, 0x6BAED6, 0x4292C6, 0x2171B5, 0x08519C, 0x08306B };

    // Unpacks 0xRRGGBB with red in the high byte; 0x123456 gives red 0x12, green 0x34, blue 0x56.
    // This is the opposite byte order to storedColour.
    Rgb rgb(unsigned packed) { return { int(packed >> 16 & 0xFF), int(packed >> 8 & 0xFF), int(packed & 0xFF) }; }

    // Rounds to the nearest integer, then clamps to 0..255. Interpolated values and the Lab round
    // trip can leave that range, and this still yields a valid channel.
    int channel(double v) { return std::clamp(int(std::lround(v)), 0, 255); }

    // Spreads t over the N - 1 gaps between steps and blends the two steps around it. Capping i at
    // N - 2 keeps steps[i + 1] inside the table, so t = 1 uses the last pair with f = 1. With N =
    // 7: t = 0.5 gives x = 3, i = 3, f = 0, which is exactly steps[3]; t = 1 gives x = 6, i = 5, f
    // = 1, which is steps[6]. Needs N of at least 2.
    template <std::size_t N> Rgb sample(const std::array<unsigned, N>& steps, double t)
    {
        const double x = std::clamp(t, 0.0, 1.0) * double(N - 1);
        const std::size_t i = std::min(std::size_t(x), N - 2);
        const double f = x - double(i);
        const Rgb a = rgb(steps[i]);
        const Rgb b = rgb(steps[i + 1]);
        return { channel(a.red + (b.red - a.red) * f), channel(a.green + (b.green - a.green) * f),
            channel(a.blue + (b.blue - a.blue) * f) };
    }

    // CIELAB (D65 white), where equal steps look like equal steps.
    struct Lab {
        // l is lightness, 0 for black and 100 for white; a and b are the two opponent-colour axes,
        // with 0 meaning neutral grey.
        double l, a, b;
    };

    // Undoes the sRGB transfer curve, taking an 8-bit channel to linear light from 0 to 1, with a
    // straight segment near black.
    double linear(int c)
    {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    }
    // Inverse of linear. Negative or tiny values take the straight 12.92 branch, so pow never sees
    // a negative base. channel clamps whatever falls outside the gamut.
    int gamma(double v)
    {
        const double c = v <= 0.0031308 ? 12.92 * v : 1.055 * std::pow(v, 1 / 2.4) - 0.055;
        return channel(c * 255);
    }

    // The D65 white's X and Z, with its Y taken as 1. Dividing by them maps white to x = y = z =
    // 1, so white lands at l = 100 and a = b = 0.
    constexpr double kWhiteX = 0.95047;
    constexpr double kWhiteZ = 1.08883;

    // Converts sRGB to linear light, then to XYZ with the sRGB matrix, scales by the white, and
    // applies the CIE cube-root function. Below 216/24389 the function switches to a straight
    // line, which keeps near-black values off the steep part of the cube root. Black gives f =
    // 16/116 and so l = 0.
    Lab toLab(Rgb c)
    {
        const double r = linear(c.red), g = linear(c.green), b = linear(c.blue);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * b) / kWhiteX;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * b;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * b) / kWhiteZ;
        const auto f = [](double t) { return t > 216.0 / 24389 ? std::cbrt(t) : (24389.0 / 27 * t + 16) / 116; };
        return { 116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z)) };
    }

    // Runs toLab's steps backwards: the inverse of f, the white's X and Z, the XYZ-to-linear-sRGB
    // matrix, then the transfer curve. A blend of two in-gamut colours can fall outside the gamut,
    // and gamma clamps it.
    Rgb fromLab(Lab c)
    {
        const double fy = (c.l + 16) / 116, fx = fy + c.a / 500, fz = fy - c.b / 200;
        const auto inverse
            = [](double f) { return f * f * f > 216.0 / 24389 ? f * f * f : (116 * f - 16) * 27 / 24389; };
        const double x = inverse(fx) * kWhiteX, y = inverse(fy), z = inverse(fz) * kWhiteZ;
        return { gamma(3.2406 * x - 1.5372 * y - 0.4986 * z), gamma(-0.9689 * x + 1.8758 * y + 0.0415 * z),
            gamma(0.0557 * x - 0.2040 * y + 1.0570 * z) };
    }

    // The order must match the first three ColourScale::Kind values, because name indexes this
    // array with int(kind) and fromName builds Kind(i) from an index. The loop bound of 3 in
    // fromName is this array's size.
    const char* const kNames[] = { "viridis", "cividis", "blues" };

} // namespace

// Palette kinds return from inside the switch. TwoColours falls through to a straight-line blend
// in Lab, so equal steps in t look like equal steps. Halfway from black to white, for example,
// gives l = 50, which comes out as grey (119, 119, 119) rather than the sRGB midpoint of 128.
Rgb ColourScale::at(double t) const
{
    switch (kind) {
    case Kind::Viridis:
        return sample(kViridis, t);
    case Kind::Cividis:
        return sample(kCividis, t);
    case Kind::Blues:
        return sample(kBlues, t);
    case Kind::TwoColours:
        break;
    }
    const double f = std::clamp(t, 0.0, 1.0);
    const Lab a = toLab(from), b = toLab(to);
    return fromLab({ a.l + (b.l - a.l) * f, a.a + (b.a - a.a) * f, a.b + (b.b - a.b) * f });
}

// A two-colour scale is written as "#RRGGBB:#RRGGBB", which fromName reads back into the same two
// colours.
QString ColourScale::name() const
{
    if (kind == Kind::TwoColours)
        return rgbName(from) + QLatin1Char(':') + rgbName(to);
    return QLatin1String(kNames[int(kind)]);
}

// Ignores case and surrounding whitespace, and checks the palette names first. Anything else must
// split on the colon into exactly two parts. Each part is trimmed again by rgbFromName, so
// "#000000 : #ffffff" is accepted. Lowercasing does no harm because the hex pattern takes either
// case. The from and to colours are left empty for palette kinds; at does not read them for those
// kinds.
std::optional<ColourScale> ColourScale::fromName(const QString& name)
{
    const QString wanted = name.trimmed().toLower();
    for (int i = 0; i < 3; ++i) {
        if (wanted == QLatin1String(kNames[i]))
            return ColourScale { Kind(i), {}, {} };
    }
    const QStringList ends = wanted.split(QLatin1Char(':'));
    if (ends.size() != 2)
        return std::nullopt;
    const auto from = rgbFromName(ends[0]);
    const auto to = rgbFromName(ends[1]);
    if (!from || !to)
        return std::nullopt;
    return ColourScale { Kind::TwoColours, *from, *to };
}

// Returns only the three palette names; a two-colour scale has no fixed name to list.
QStringList ColourScale::names()
{
    QStringList out;
    for (const char* n : kNames)
        out << QLatin1String(n);
    return out;
}

// Returns whichever of black or white has the higher contrast ratio against the background, and
// black when the two are equal.
Rgb textColourOn(Rgb background)
{
    const Rgb black {}, white { 255, 255, 255 };
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}

// Packs red into the low byte and blue into bits 16 to 23. For red 0x12, green 0x34, blue 0x56
// this gives 0x563412. rgbOf undoes it.
Int32 storedColour(Rgb c) { return Int32(c.blue << 16 | c.green << 8 | c.red); }

// Masking each byte means anything above bit 23 of the stored value is ignored.
Rgb rgbOf(Int32 stored) { return { int(stored & 0xFF), int(stored >> 8 & 0xFF), int(stored >> 16 & 0xFF) }; }

// Writes six upper-case hex digits, zero-padded, in RGB order; red 0, green 0x0A, blue 0xFF
// becomes "#000AFF".
QString rgbName(Rgb c)
{
    return QStringLiteral("#%1").arg(unsigned(c.red << 16 | c.green << 8 | c.blue), 6, 16, QLatin1Char('0')).toUpper();
}

// Accepts exactly six hex digits, with or without a leading '#', after trimming. Three-digit forms
// and colour names yield nothing. Once the pattern matches, the base-16 conversion cannot fail.
std::optional<Rgb> rgbFromName(const QString& name)
{
    static const QRegularExpression hex(QStringLiteral("^#?([0-9A-Fa-f]{6})$"));
    const auto m = hex.match(name.trimmed());
    if (!m.hasMatch())
        return std::nullopt;
    return rgb(m.captured(1).toUInt(nullptr, 16));
}

} // namespace tabulo::authoring
