#include "ui/orvaneform.h"

#include <QAction>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>

#include <algorithm>
#include <optional>

#include "engine/request.h"
#include "engine/species.h"

namespace orvane {
namespace {

// Positions and sizes in twips, relative to the client area below the menu bar.
struct Box {
    int left;
    int top;
    int width;
    int height;
};

constexpr int kClientWidth = 9900;
constexpr int kClientHeight = 3195;

constexpr Box kPokemonLabel{120, 120, 1695, 255};
constexpr Box kPokemonList{120, 360, 1695, 315};
constexpr Box kLevelLabel{2280, 120, 615, 255};
constexpr Box kLevelText{2280, 360, 615, 285};
constexpr std::array<Box, 2> kOptions{{{3360, 240, 1215, 195}, {3360, 480, 1215, 195}}};
constexpr Box kCalculateButton{7440, 120, 1335, 615};
constexpr Box kResetButton{8880, 240, 975, 375};
constexpr Box kDvHeading{6120, 840, 1335, 255};
constexpr Box kAbilityHeading{1680, 1080, 975, 255};
constexpr Box kEffortHeading{2880, 1080, 975, 255};

// The stat rows: row k has its top at 1320 + 360 k; DV label d of a row has
// its left at 4080 + 360 d.
constexpr int RowTop(int stat) {
    return 1320 + 360 * stat;
}
constexpr Box StatLabelBox(int stat) {
    return {120, RowTop(stat), 1215, 255};
}
constexpr Box StatTextBox(int stat) {
    return {1680, RowTop(stat), 615, 285};
}
constexpr Box EffortTextBox(int stat) {
    return {2880, RowTop(stat), 615, 285};
}
constexpr Box DvLabelBox(int stat, int dv) {
    return {4080 + 360 * dv, RowTop(stat), 255, 255};
}

constexpr std::array<const char*, kStatCount> kDvArrayNames = {"attackdv", "defensedv", "speattdv", "spedefdv",
                                                               "speeddv"};

const char* const kCalculateCaption = "Calculate DV";
const char* const kRecalculateCaption = "Recalculate DV";

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

void Place(QWidget* widget, const Box& box) {
    widget->setGeometry(OrvaneForm::twipsToPixels(box.left), OrvaneForm::twipsToPixels(box.top),
                        OrvaneForm::twipsToPixels(box.width), OrvaneForm::twipsToPixels(box.height));
}

// A caption wider than its box at the default font would be cut off. Labels
// and option buttons are transparent and have free space to their right, so
// they grow to the width their caption needs, keeping their left and top.
void GrowToCaption(QWidget* widget) {
    const int needed = widget->sizeHint().width();
    if (needed > widget->width()) {
        widget->resize(needed, widget->height());
    }
}

// The calculate button's two captions may not fit its box at the default
// font. It has free space to its left (its right neighbour is close), so it
// grows leftwards, once, to fit the wider caption: it does not jump when the
// caption changes.
void GrowLeftToCaptions(QPushButton* button, const QStringList& captions) {
    const QString current = button->text();
    int needed = 0;
    for (const QString& caption : captions) {
        button->setText(caption);
        needed = std::max(needed, button->sizeHint().width());
    }
    button->setText(current);
    if (needed > button->width()) {
        const QRect box = button->geometry();
        button->setGeometry(box.right() + 1 - needed, box.top(), needed, box.height());
    }
}

// An option button's box is lower than the style's indicator: it grows to the
// height it needs, around the same middle line.
void GrowToIndicator(QWidget* widget) {
    const int needed = widget->sizeHint().height();
    if (needed > widget->height()) {
        const QRect box = widget->geometry();
        widget->setGeometry(box.left(), box.top() - (needed - box.height()) / 2, box.width(), needed);
    }
}

// The two option buttons form one exclusive group, and each is a Tab stop of
// its own (Qt's exclusive groups let Tab reach only the selected button).
// Space or a click selects the focused button; selecting one deselects the
// other, and a selected button stays selected when clicked again.
class OptionButton final : public QRadioButton {
public:
    explicit OptionButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }
    void setPartner(OptionButton* partner) { partner_ = partner; }

protected:
    // A click or Space selects (Qt does not call checkStateSet on that path).
    void nextCheckState() override {
        setChecked(true);
        deselectPartner();
    }
    // setChecked(true) from code.
    void checkStateSet() override {
        QRadioButton::checkStateSet();
        deselectPartner();
    }

private:
    void deselectPartner() {
        if (isChecked() && partner_ != nullptr) {
            partner_->setChecked(false);
        }
    }

    OptionButton* partner_ = nullptr;
};

template <typename Widget>
Widget* Make(QWidget* parent, const QString& objectName, const Box& box) {
    auto* widget = new Widget(parent);
    widget->setObjectName(objectName);
    Place(widget, box);
    return widget;
}

QLabel* MakeLabel(QWidget* parent, const QString& objectName, const QString& caption, const Box& box) {
    auto* label = Make<QLabel>(parent, objectName, box);
    label->setText(caption);
    GrowToCaption(label);
    return label;
}

}  // namespace

int OrvaneForm::twipsToPixels(int twips) {
    return twips / 15;
}

OrvaneForm::OrvaneForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      messageHandler_(&OrvaneForm::showMessageBox) {
    setObjectName(QStringLiteral("orvaneform"));
    setWindowTitle(QStringLiteral("Orvane"));
    setWindowIcon(QIcon(QStringLiteral(":/orvane/orvane.svg")));

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(twipsToPixels(kClientWidth), twipsToPixels(kClientHeight));
    setCentralWidget(client);
    buildControls(client);
    buildMenu();
    setFocusOrder();
    // Fixed single border: the window keeps the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    adjustSize();

    loadSteps();
}

void OrvaneForm::buildControls(QWidget* client) {
    pokemonlbl_ = MakeLabel(client, QStringLiteral("pokemonlbl"), QStringLiteral("Pokemon"), kPokemonLabel);
    pokemoncmb_ = Make<QComboBox>(client, QStringLiteral("pokemoncmb"), kPokemonList);
    pokemoncmb_->setEditable(false);
    pokemonlbl_->setBuddy(pokemoncmb_);

    levellbl_ = MakeLabel(client, QStringLiteral("levellbl"), QStringLiteral("Level"), kLevelLabel);
    leveltxt_ = Make<QLineEdit>(client, QStringLiteral("leveltxt"), kLevelText);
    levellbl_->setBuddy(leveltxt_);

    const std::array<QString, 2> optionCaptions = {QStringLiteral("Wild"), QStringLiteral("Fully Trained")};
    std::array<OptionButton*, 2> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = Make<OptionButton>(client, Indexed("Option1", static_cast<int>(i)), kOptions[i]);
        options[i]->setText(optionCaptions[i]);
        GrowToCaption(options[i]);
        GrowToIndicator(options[i]);
        Option1_[i] = options[i];
    }
    options[0]->setPartner(options[1]);
    options[1]->setPartner(options[0]);

    orvanecmd_ = Make<QPushButton>(client, QStringLiteral("orvanecmd"), kCalculateButton);
    orvanecmd_->setText(QString::fromLatin1(kCalculateCaption));
    orvanecmd_->setAutoDefault(false);
    GrowLeftToCaptions(orvanecmd_, {QString::fromLatin1(kCalculateCaption), QString::fromLatin1(kRecalculateCaption)});
    resetcmd_ = Make<QPushButton>(client, QStringLiteral("resetcmd"), kResetButton);
    resetcmd_->setText(QStringLiteral("Reset"));
    resetcmd_->setAutoDefault(false);
    connect(orvanecmd_, &QPushButton::clicked, this, &OrvaneForm::calculateClicked);
    connect(resetcmd_, &QPushButton::clicked, this, &OrvaneForm::resetClicked);

    dvlbl_ = MakeLabel(client, QStringLiteral("dvlbl"), QStringLiteral("DV Possibilities"), kDvHeading);
    statlbl_[5] = MakeLabel(client, Indexed("statlbl", 5), QStringLiteral("Ability Value"), kAbilityHeading);
    statlbl_[6] = MakeLabel(client, Indexed("statlbl", 6), QStringLiteral("Effort Points"), kEffortHeading);

    for (int stat = 0; stat < kStatCount; ++stat) {
        const auto k = static_cast<std::size_t>(stat);
        const QString statName =
            QString::fromLatin1(kStatNames[k].data(), static_cast<qsizetype>(kStatNames[k].size()));
        statlbl_[k] = MakeLabel(client, Indexed("statlbl", stat), statName, StatLabelBox(stat));
        stattxt_[k] = Make<QLineEdit>(client, Indexed("stattxt", stat), StatTextBox(stat));
        stattxt_[k]->setAccessibleName(statName + QStringLiteral(" Ability Value"));
        statlbl_[k]->setBuddy(stattxt_[k]);
        efforttxt_[k] = Make<QLineEdit>(client, Indexed("efforttxt", stat), EffortTextBox(stat));
        efforttxt_[k]->setAccessibleName(statName + QStringLiteral(" Effort Points"));
        efforttxt_[k]->setEnabled(false);
        for (int dv = 0; dv < kDvCount; ++dv) {
            const auto d = static_cast<std::size_t>(dv);
            auto* label = Make<QLabel>(client, Indexed(kDvArrayNames[k], dv), DvLabelBox(stat, dv));
            label->setText(QString::number(dv));
            // Every row shows the same sixteen numbers: measure them in the first row only.
            if (stat == 0) {
                GrowToCaption(label);
            } else {
                label->resize(dvLabels_[0][d]->size());
            }
            label->setAccessibleName(statName + QStringLiteral(" DV ") + QString::number(dv));
            label->setVisible(false);
            dvLabels_[k][d] = label;
        }
    }
    leveltxt_->setAccessibleName(QStringLiteral("Level"));
    pokemoncmb_->setAccessibleName(QStringLiteral("Pokemon"));
}

void OrvaneForm::buildMenu() {
    optionsmnu_ = menuBar()->addMenu(QStringLiteral("Options"));
    optionsmnu_->setObjectName(QStringLiteral("optionsmnu"));
    const auto addItem = [this](const char* name, const QString& caption, bool checked) {
        QAction* action = optionsmnu_->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    recalcmenu_ = addItem("recalcmenu", QStringLiteral("Recalculate"), false);
    Spacer_ = optionsmnu_->addSeparator();
    Spacer_->setObjectName(QStringLiteral("Spacer"));
    simplemnu_ = addItem("simplemnu", QStringLiteral("Simple"), true);
    complexmnu_ = addItem("complexmnu", QStringLiteral("Complex"), false);
    connect(recalcmenu_, &QAction::triggered, this, &OrvaneForm::recalculateClicked);
    connect(simplemnu_, &QAction::triggered, this, &OrvaneForm::simpleClicked);
    connect(complexmnu_, &QAction::triggered, this, &OrvaneForm::complexClicked);
}

void OrvaneForm::setFocusOrder() {
    std::vector<QWidget*> order = {pokemoncmb_, leveltxt_, Option1_[0]};
    order.insert(order.end(), stattxt_.begin(), stattxt_.end());
    order.insert(order.end(), efforttxt_.begin(), efforttxt_.end());
    order.insert(order.end(), {orvanecmd_, resetcmd_, Option1_[1]});
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    pokemoncmb_->setFocus(Qt::OtherFocusReason);
}

void OrvaneForm::loadSteps() {
    centreOnScreen();
    // In table order, each appended at the end; the list is not sorted.
    QStringList names;
    names.reserve(static_cast<qsizetype>(SpeciesNames().size()));
    for (const std::string_view name : SpeciesNames()) {
        names.append(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
    }
    pokemoncmb_->addItems(names);
    pokemoncmb_->setCurrentIndex(-1);
    SimpleBoolean_ = true;
    Option1_[0]->setChecked(true);
    Recalculate_ = false;
    for (QLineEdit* box : efforttxt_) {
        box->setText(QStringLiteral("2"));
    }
}

// Centres the window, menu bar included, on the screen it opens on. This runs
// before the window is first shown, when the frame that the window manager
// will add is not yet known: the frame's margins are left out. The result is
// not clamped: on a screen smaller than the window, left or top is negative.
// Wayland does not let a window place itself, so there the compositor decides.
void OrvaneForm::centreOnScreen() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size();
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void OrvaneForm::setMessageHandler(MessageHandler handler) {
    messageHandler_ = std::move(handler);
}

void OrvaneForm::showMessageBox(QWidget* parent, const QString& message) {
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvane"), message, QMessageBox::Ok, parent);
    box.exec();
}

DvPossibilities OrvaneForm::shownDvs() const {
    DvPossibilities dvs;
    for (int stat = 0; stat < kStatCount; ++stat) {
        for (int dv = 0; dv < kDvCount; ++dv) {
            if (!dvLabels_[static_cast<std::size_t>(stat)][static_cast<std::size_t>(dv)]->isHidden()) {
                dvs.Set(stat, dv);
            }
        }
    }
    return dvs;
}

void OrvaneForm::showDvs(const DvPossibilities& dvs) {
    for (int stat = 0; stat < kStatCount; ++stat) {
        for (int dv = 0; dv < kDvCount; ++dv) {
            dvLabels_[static_cast<std::size_t>(stat)][static_cast<std::size_t>(dv)]->setVisible(dvs.Has(stat, dv));
        }
    }
}

// The DV labels are the only store of the DV possibilities: the request
// starts from the labels shown and its result is mirrored back into them.
void OrvaneForm::calculateClicked() {
    RequestInputs inputs;
    inputs.species = pokemoncmb_->currentText().toStdString();
    inputs.level = leveltxt_->text().toStdString();
    for (std::size_t k = 0; k < kStatCount; ++k) {
        inputs.stats[k] = stattxt_[k]->text().toStdString();
        inputs.efforts[k] = efforttxt_[k]->text().toStdString();
    }
    inputs.training = Option1_[0]->isChecked() ? Training::Wild : Training::FullyTrained;
    inputs.simple = SimpleBoolean_;
    inputs.recalculate = Recalculate_;

    DvPossibilities dvs = shownDvs();
    if (const std::optional<RequestMessage> message = CalculationRequest(inputs, Pokemon_, dvs)) {
        const std::string_view text = MessageText(*message);
        messageHandler_(this, QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())));
        return;
    }
    showDvs(dvs);
}

// Simple and Complex set every item of the mode, whatever its state was, so
// choosing the mode that is on changes nothing. Neither touches a text, the
// training choice, the DVs or the Recalculate mode.
void OrvaneForm::simpleClicked() {
    setTrainingMode(true);
}

void OrvaneForm::complexClicked() {
    setTrainingMode(false);
}

void OrvaneForm::setTrainingMode(bool simple) {
    simplemnu_->setChecked(simple);
    complexmnu_->setChecked(!simple);
    for (QLineEdit* box : efforttxt_) {
        box->setEnabled(!simple);
    }
    Option1_[0]->setEnabled(simple);
    Option1_[1]->setEnabled(simple);
    SimpleBoolean_ = simple;
}

// A checkable action flips its own check mark before it reports the click;
// the switch reads the mark as the user saw it, so the flip is undone first.
void OrvaneForm::recalculateClicked() {
    {
        const QSignalBlocker blocker(recalcmenu_);
        recalcmenu_->setChecked(!recalcmenu_->isChecked());
    }
    recalculateSwitch();
}

void OrvaneForm::recalculateSwitch() {
    if (recalcmenu_->isChecked()) {
        recalcmenu_->setChecked(false);
        Recalculate_ = false;
        orvanecmd_->setText(QString::fromLatin1(kCalculateCaption));
    } else {
        recalcmenu_->setChecked(true);
        Recalculate_ = true;
        orvanecmd_->setText(QString::fromLatin1(kRecalculateCaption));
    }
}

void OrvaneForm::resetClicked() {
    showDvs(DvPossibilities{});
    for (std::size_t k = 0; k < kStatCount; ++k) {
        efforttxt_[k]->setText(QStringLiteral("2"));
        stattxt_[k]->setText(QString());
    }
    leveltxt_->setText(QString());
    if (recalcmenu_->isChecked()) {
        recalculateSwitch();
    }
}

}  // namespace orvane
