/*
 * Builds the colouring options from the dialog's controls and, on every change, recolours a
 * private copy of the table so that the window can preview the result. Every control's change
 * signal reaches update(). update() reads options(), enables only the controls the chosen property
 * uses, redraws the colour swatches, stores the new result and emits resultChanged(). setOptions()
 * and the unit conversion raise updating_ so that the many signals their setters fire do not start
 * a recolouring before every control holds its new value. accept() keeps the dialog open while the
 * result does not fit.
 */
#include "colour_by_dialog.h"

#include "editor_dialogs.h"
#include "labelled_combo_box.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace tabulo::editor {

namespace {

    using authoring::Classing;
    using authoring::ColourProperty;
    using authoring::ColourScale;

    constexpr double kAbsoluteZeroC = -273.15;
    constexpr double kHottest = 10000; // K or °C: beyond every boiling point of the data

    // Removes every '&', so "&Property:" becomes "Property:"; a doubled "&&" loses both marks.
    QString withoutMnemonic(QString text) { return text.remove(u'&'); }

    // The colour is opaque, since no alpha is given.
    QColor qColor(Rgb c) { return QColor(c.red, c.green, c.blue); }

} // namespace

ColourByDialog::ColourByDialog(EditorDialogs& dialogs, const authoring::TableSource& table, QWidget* parent)
    : QDialog(parent)
    , dialogs_(dialogs)
    , table_(table)
{
    setObjectName(QStringLiteral("colourByDialog"));
    setWindowTitle(tr("Colour by Property"));
    installLabelledComboAccessibility();

    auto* layout = new QVBoxLayout(this);
    auto* form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
    layout->addLayout(form);
    // Each control is named as its label reads, without the mnemonic's mark.
    const auto named = [](QWidget* field, const QString& label, const char* objectName) {
        field->setObjectName(QLatin1String(objectName));
        field->setAccessibleName(withoutMnemonic(label));
    };
    // The tag keeps the mnemonic; as the field's buddy, the mnemonic's key moves the focus to the
    // field.
    const auto row = [this, form, &named](const QString& label, QWidget* field, const char* objectName) {
        named(field, label, objectName);
        auto* tag = new QLabel(label, this);
        tag->setBuddy(field);
        form->addRow(tag, field);
    };

    property_ = new LabelledComboBox(this);
    // Each item's data is the property's enum value, which options() casts back and setOptions()
    // finds again with findData.
    for (const authoring::ColourPropertyInfo& info : authoring::colourProperties())
        property_->addItem(QCoreApplication::translate("ColourProperty", info.name), static_cast<int>(info.property));
    row(tr("&Property:"), property_, "colourProperty");

    // The items' data are Classing values, so their order on screen can change without touching
    // options().
    classing_ = new LabelledComboBox(this);
    classing_->addItem(tr("Equal intervals"), static_cast<int>(Classing::EqualIntervals));
    classing_->addItem(tr("Quantiles: as many elements in each"), static_cast<int>(Classing::Quantiles));
    classing_->addItem(tr("Smooth scale, no classes"), static_cast<int>(Classing::Smooth));
    row(tr("&Classes:"), classing_, "colourClassing");

    classes_ = new QSpinBox(this);
    classes_->setRange(authoring::kFewestClasses, authoring::kMostClasses);
    classes_->setValue(5);
    row(tr("&Number of classes:"), classes_, "colourClassCount");

    scale_ = new LabelledComboBox(this);
    scale_->addItem(tr("Viridis, for colour-blind readers too"), static_cast<int>(ColourScale::Kind::Viridis));
    scale_->addItem(tr("Cividis, for colour-blind readers too"), static_cast<int>(ColourScale::Kind::Cividis));
    scale_->addItem(tr("Light to dark blue, for greyscale copies"), static_cast<int>(ColourScale::Kind::Blues));
    scale_->addItem(tr("Two colours of my choice"), static_cast<int>(ColourScale::Kind::TwoColours));
    row(tr("Colour &scale:"), scale_, "colourScale");

    auto* ends = new QHBoxLayout;
    scaleFrom_ = colourButton(tr("&From..."), tr("Scale's first colour"), "scaleFrom");
    scaleTo_ = colourButton(tr("&To..."), tr("Scale's last colour"), "scaleTo");
    ends->addWidget(scaleFrom_);
    ends->addWidget(scaleTo_);
    // The empty label puts both scale buttons under the fields rather than beside a tag.
    form->addRow(QString(), ends);

    auto* state = new QGroupBox(tr("State at a temperature"), this);
    state->setObjectName(QStringLiteral("stateOptions"));
    auto* stateForm = new QFormLayout(state);
    auto* temperatureRow = new QHBoxLayout;
    temperature_ = new QDoubleSpinBox(state);
    temperature_->setDecimals(2);
    temperature_->setRange(kAbsoluteZeroC, kHottest);
    temperature_->setValue(25);
    // The item data is the kelvin flag: false for °C, true for K. options() passes it straight
    // into the temperature.
    unit_ = new LabelledComboBox(state);
    unit_->addItem(QStringLiteral("\u00B0C"), false);
    unit_->addItem(QStringLiteral("K"), true);
    named(unit_, tr("Temperature unit"), "temperatureUnit");
    temperatureRow->addWidget(temperature_, 1);
    temperatureRow->addWidget(unit_);
    const QString temperatureLabel = tr("Te&mperature:");
    // This row is built by hand because its field is a layout holding the spin box and the unit
    // box. The buddy and the name both go on the spin box.
    named(temperature_, temperatureLabel, "temperature");
    auto* temperatureTag = new QLabel(temperatureLabel, state);
    temperatureTag->setBuddy(temperature_);
    stateForm->addRow(temperatureTag, temperatureRow);
    auto* colours = new QHBoxLayout;
    solid_ = colourButton(tr("S&olid..."), tr("Solid colour"), "solidColour");
    liquid_ = colourButton(tr("&Liquid..."), tr("Liquid colour"), "liquidColour");
    gas_ = colourButton(tr("&Gas..."), tr("Gas colour"), "gasColour");
    unknown_ = colourButton(tr("Un&known..."), tr("Unknown state colour"), "unknownColour");
    for (QPushButton* button : { solid_, liquid_, gas_, unknown_ })
        colours->addWidget(button);
    stateForm->addRow(tr("Colours:"), colours);
    layout->addWidget(state);

    valueInQuickInfo_ = new QCheckBox(tr("Put the &value in the quick info"), this);
    named(valueInQuickInfo_, valueInQuickInfo_->text(), "valueInQuickInfo");
    valueInQuickInfo_->setToolTip(tr("Each element's quick info names it and gives its value: "
                                     "\"26 Fe Iron \u2013 electronegativity 1.83\"."));
    layout->addWidget(valueInQuickInfo_);

    summary_ = new QLabel(this);
    summary_->setObjectName(QStringLiteral("colourSummary"));
    summary_->setAccessibleName(tr("Summary"));
    summary_->setWordWrap(true);
    summary_->setTextFormat(Qt::PlainText);
    // The summary can be selected, so that a problem's message can be copied.
    summary_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    layout->addWidget(summary_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // Renamed Colour, but it still has the accept role, so it reaches accept() and its fits check.
    buttons->button(QDialogButtonBox::Ok)->setText(tr("Colour"));
    connect(buttons, &QDialogButtonBox::accepted, this, &ColourByDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &ColourByDialog::reject);
    layout->addWidget(buttons);

    connect(scaleFrom_, &QPushButton::clicked, this,
        [this] { chooseColour(scaleFrom_, from_, tr("Scale's First Colour")); });
    connect(scaleTo_, &QPushButton::clicked, this, [this] { chooseColour(scaleTo_, to_, tr("Scale's Last Colour")); });
    connect(solid_, &QPushButton::clicked, this, [this] { chooseColour(solid_, states_.solid, tr("Solid Colour")); });
    connect(
        liquid_, &QPushButton::clicked, this, [this] { chooseColour(liquid_, states_.liquid, tr("Liquid Colour")); });
    connect(gas_, &QPushButton::clicked, this, [this] { chooseColour(gas_, states_.gas, tr("Gas Colour")); });
    connect(unknown_, &QPushButton::clicked, this,
        [this] { chooseColour(unknown_, states_.unknown, tr("Unknown State Colour")); });
    // Signals are connected only after every control has its first value, so no update() runs on a
    // half-built dialog whose members are still null.
    for (QComboBox* box : { property_, classing_, scale_ })
        connect(box, &QComboBox::currentIndexChanged, this, &ColourByDialog::update);
    connect(classes_, &QSpinBox::valueChanged, this, &ColourByDialog::update);
    connect(temperature_, &QDoubleSpinBox::valueChanged, this, &ColourByDialog::update);
    // The conversion adds or subtracts 273.15, since kAbsoluteZeroC is negative. For example, 25
    // °C becomes 25 + 273.15 = 298.15 K, and back again. The value is read before setRange, so a
    // clamp to 0 at -273.15 °C cannot change it. Holding updating_ keeps the spin box's own
    // valueChanged from recolouring with the new unit and the old number, such as 25 K.
    connect(unit_, &QComboBox::currentIndexChanged, this, [this] {
        // The same temperature in the other unit.
        const bool kelvin = unit_->currentData().toBool();
        const double value = temperature_->value();
        updating_ = true;
        temperature_->setRange(kelvin ? 0 : kAbsoluteZeroC, kHottest);
        temperature_->setValue(kelvin ? value - kAbsoluteZeroC : value + kAbsoluteZeroC);
        updating_ = false;
        update();
    });
    connect(valueInQuickInfo_, &QCheckBox::toggled, this, &ColourByDialog::update);

    property_->setFocus();
    // The first recolouring, so that the summary and the swatches show before any change.
    update();
}

QPushButton* ColourByDialog::colourButton(const QString& text, const QString& name, const char* objectName)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(objectName));
    button->setAccessibleName(name);
    return button;
}

// Called for every colour button on every update(), whether or not the button is enabled.
void ColourByDialog::showColour(QPushButton* button, Rgb colour)
{
    QPixmap swatch(16, 16);
    swatch.fill(qColor(colour));
    button->setIcon(QIcon(swatch));
    // What a screen reader adds to the name: the colour itself.
    button->setAccessibleDescription(authoring::rgbName(colour));
}

void ColourByDialog::chooseColour(QPushButton* button, Rgb& colour, const QString& title)
{
    // A cancelled dialog gives no colour, which leaves the stored colour as it was and skips the
    // recolouring.
    const std::optional<QColor> chosen = dialogs_.chooseColor(this, qColor(colour), title);
    if (!chosen)
        return;
    // `colour` refers to one of from_, to_ or the members of states_, so the choice is stored in
    // the dialog itself.
    colour = { chosen->red(), chosen->green(), chosen->blue() };
    showColour(button, colour);
    update();
}

authoring::ColourOptions ColourByDialog::options() const
{
    authoring::ColourOptions o;
    o.property = static_cast<ColourProperty>(property_->currentData().toInt());
    o.classing = static_cast<Classing>(classing_->currentData().toInt());
    o.classes = classes_->value();
    o.scale.kind = static_cast<ColourScale::Kind>(scale_->currentData().toInt());
    // The scale's end colours are taken only for the two-colour scale. Otherwise they stay as a
    // default ColourOptions holds them, while from_ and to_ keep the user's picks for later.
    if (o.scale.kind == ColourScale::Kind::TwoColours) {
        o.scale.from = from_;
        o.scale.to = to_;
    }
    o.temperature = { temperature_->value(), unit_->currentData().toBool() };
    o.stateColours = states_;
    o.valueInQuickInfo = valueInQuickInfo_->isChecked();
    return o;
}

void ColourByDialog::setOptions(const authoring::ColourOptions& o)
{
    // Each setter below would fire update(); the flag keeps them from recolouring with a mix of
    // old and new values. The single update() at the end recolours once with all of them.
    updating_ = true;
    property_->setCurrentIndex(property_->findData(static_cast<int>(o.property)));
    classing_->setCurrentIndex(classing_->findData(static_cast<int>(o.classing)));
    classes_->setValue(o.classes);
    scale_->setCurrentIndex(scale_->findData(static_cast<int>(o.scale.kind)));
    // from_ and to_ are replaced only by a two-colour scale, so other options do not overwrite the
    // swatches.
    if (o.scale.kind == ColourScale::Kind::TwoColours) {
        from_ = o.scale.from;
        to_ = o.scale.to;
    }
    unit_->setCurrentIndex(unit_->findData(o.temperature.kelvin));
    // The range follows the unit before the value is set, so a kelvin value cannot be negative.
    temperature_->setRange(o.temperature.kelvin ? 0 : kAbsoluteZeroC, kHottest);
    temperature_->setValue(o.temperature.value);
    states_ = o.stateColours;
    valueInQuickInfo_->setChecked(o.valueInQuickInfo);
    updating_ = false;
    update();
}

void ColourByDialog::update()
{
    if (updating_)
        return;
    const authoring::ColourOptions o = options();
    const authoring::ColourPropertyInfo& info = authoring::propertyInfo(o.property);
    // Only what the property uses can be changed.
    const bool usesScale = info.numeric || o.property == ColourProperty::DiscoveryEra;
    classing_->setEnabled(info.numeric);
    // A smooth scale has no classes to count.
    classes_->setEnabled(info.numeric && o.classing != Classing::Smooth);
    scale_->setEnabled(usesScale);
    scaleFrom_->setEnabled(usesScale && o.scale.kind == ColourScale::Kind::TwoColours);
    scaleTo_->setEnabled(scaleFrom_->isEnabled());
    // The group is looked up by the object name given in the constructor; if that name changes,
    // this returns null.
    findChild<QGroupBox*>(QStringLiteral("stateOptions"))->setEnabled(o.property == ColourProperty::State);
    valueInQuickInfo_->setEnabled(o.property != ColourProperty::None);
    showColour(scaleFrom_, from_);
    showColour(scaleTo_, to_);
    showColour(solid_, states_.solid);
    showColour(liquid_, states_.liquid);
    showColour(gas_, states_.gas);
    showColour(unknown_, states_.unknown);

    // Recomputed on every change, whether or not the options changed, and announced so that the
    // window can redraw its preview.
    result_ = authoring::colourTable(table_, o);
    summary_->setText(summary());
    emit resultChanged();
}

QString ColourByDialog::summary() const
{
    // When the result does not fit, each problem's message is given on its own line under one
    // heading.
    if (!result_.fits()) {
        QStringList lines;
        for (const authoring::ColourProblem& problem : result_.problems)
            lines << problem.message;
        return tr("The table cannot be coloured so:\n%1").arg(lines.join(QLatin1Char('\n')));
    }
    // With no property chosen, the elements are left white and the key's cells are counted as
    // blanks.
    if (options().property == ColourProperty::None)
        return tr("%n element(s) in white; the key's %1 cells blank, for the class to colour in.", nullptr,
            int(result_.elementCells.size()))
            .arg(result_.keyCells.size());
    // %n picks the singular or plural form from the element count; %1 and %2 are the key cells
    // needed and the key cells the table has.
    return tr("%n element(s) coloured; the key takes %1 of the table's %2 key cells.", nullptr,
        int(result_.elementCells.size()))
        .arg(result_.keyCellsNeeded)
        .arg(result_.keyCellsAvailable);
}

void ColourByDialog::accept()
{
    // The dialog stays open with the same summary in an error box, so the user can change the
    // options and try again.
    if (!result_.fits()) {
        dialogs_.showError(this, tr("Colour by Property"), summary());
        return;
    }
    QDialog::accept();
}

} // namespace tabulo::editor
