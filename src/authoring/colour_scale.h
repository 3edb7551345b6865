#pragma once

// The colour scales that trend tables are painted with, and the text colour that reads on each.

#include "contrast.h"
#include "types.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace tabulo::authoring {

struct ColourScale {
    enum class Kind {
        Viridis, // sequential, told apart by colour-blind readers, dark blue to yellow
        Cividis, // the same, tuned for red-green colour blindness, dark blue to yellow
        Blues, // one hue from light to dark: it survives a greyscale copy
        TwoColours, // from one colour of the user's choice to another, through CIELAB
    };
    Kind kind = Kind::Viridis;
    Rgb from; // TwoColours only
    Rgb to;

    // The colour at `t`, 0 (lowest class) to 1 (highest); t outside is taken as its nearest end.
    Rgb at(double t) const;
    // "viridis", "cividis", "blues", or the two colours as "#FFFFCC:#800026".
    QString name() const;
    // Reads what name() writes (the names in any case); nothing for anything else.
    static std::optional<ColourScale> fromName(const QString& name);
    // The named scales, for a list to choose from; two colours are written as "#RRGGBB:#RRGGBB".
    static QStringList names();

    friend bool operator==(const ColourScale& a, const ColourScale& b)
    {
        return a.kind == b.kind && (a.kind != Kind::TwoColours || (a.from == b.from && a.to == b.to));
    }
};

// Black or white, whichever contrasts more with `background`. Either reaches at least 4.58 : 1 with the
// better of the two (the square root of 21), so every background gets readable text.
Rgb textColourOn(Rgb background);

// An RGB colour as a data file stores it, 0x00BBGGRR; and back.
Int32 storedColour(Rgb c);
Rgb rgbOf(Int32 stored);
// "#RRGGBB"; and back (also without "#"), nothing for anything else.
QString rgbName(Rgb c);
std::optional<Rgb> rgbFromName(const QString& name);

} // namespace tabulo::authoring
