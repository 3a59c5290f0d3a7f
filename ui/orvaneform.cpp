// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/orvaneform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFontInfo>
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
#include <QStyle>

#include <optional>
#include <utility>

#include "engine/request.h"
#include "ui/accessibility/accessibility.h"
#include "ui/announcer.h"
#include "ui/captionlabel.h"
#include "ui/commandbutton.h"
#include "ui/language.h"
#include "ui/objectnames.h"
#include "ui/optionbutton.h"
#include "ui/platformwindow.h"
#include "ui/specieslist.h"
#include "ui/textbox.h"
#include "ui/wholeitemsmenu.h"
#include "ui/windowicon.h"

namespace orvane {
namespace {

using objectname::Indexed;

QString Named(const char* name) {
    return QLatin1String(name);
}

QString StatName(int stat) {
    return i18n::Translated("Stat", kStatNames[static_cast<std::size_t>(stat)]);
}

// A box that takes a number, as wide as `widest` needs: an input method
// offers digits first (a Japanese one still types them full-width in its
// usual mode, which the engine reads as plain digits).
void TakesNumbers(TextBox* box, const char* widest) {
    box->setWidestText(QLatin1String(widest));
    box->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
}

// The widest text each kind of box is meant to hold.
const char* const kWidestLevel = "100";
const char* const kWidestStat = "999";
const char* const kWidestEffort = "65025";

}  // namespace

template <typename Widget>
Widget* OrvaneForm::make(QWidget* parent, const QString& objectName, const layout::Box& box, layout::Growth growth,
                         const QStringList& captions, QWidget* model) {
    auto* widget = new Widget(parent);
    widget->setObjectName(objectName);
    layout_->add(widget, box, growth, captions, model);
    return widget;
}

QString OrvaneForm::CalculateCaption() {
    return tr("Calculate DV");
}

QString OrvaneForm::RecalculateCaption() {
    return tr("Recalculate DV");
}

QString OrvaneForm::AbilityColumn() {
    return tr("Ability Value");
}

QLabel* OrvaneForm::makeLabel(QWidget* parent, const QString& objectName, const QString& caption,
                              const layout::Box& box, const QStringList& designCaptions) {
    auto* label = make<CaptionLabel>(parent, objectName, box, layout::Growth::Right, designCaptions);
    label->setText(caption);
    return label;
}

OrvaneForm::OrvaneForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      messageHandler_(&OrvaneForm::showMessageBox) {
    setObjectName(Named(objectname::orvaneform));
    platformwindow::UseFixedFrame(this);
    setWindowTitle(QStringLiteral("Orvane"));
    setWindowIcon(WindowIcon());
    useLanguageFont();
    // Before any control exists: clients meet every control through it.
    accessibility::Install(this);

    auto* client = new QWidget(this);
    client->setObjectName(Named(objectname::client));
    setCentralWidget(client);
    layout_ = new layout::TwipLayout(layout::kClientWidth, layout::kClientHeight, client);
    buildControls(client);
    buildMenu();
    setFocusOrder();
    // Fixed single border: the window keeps the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeControls();
    platformwindow::FillMaximisedSurface(this);

    loadSteps();
}

void OrvaneForm::buildControls(QWidget* client) {
    using namespace layout;
    // Controls are placed once all exist (placeControls), in the order made here.
    pokemonlbl_ = makeLabel(client, Named(objectname::pokemonlbl), tr("Pokemon"), kPokemonLabel);
    pokemoncmb_ = make<SpeciesList>(client, Named(objectname::pokemoncmb), kPokemonList, Growth::Right);
    pokemonlbl_->setBuddy(pokemoncmb_);
    // Its names are there before it is measured: it is as wide as they need.
    pokemoncmb_->showSpecies(i18n::Current());

    levellbl_ = makeLabel(client, Named(objectname::levellbl), tr("Level"), kLevelLabel);
    leveltxt_ = make<TextBox>(client, Named(objectname::leveltxt), kLevelText, Growth::Right);
    levellbl_->setBuddy(leveltxt_);
    TakesNumbers(leveltxt_, kWidestLevel);

    const std::array<QString, 2> optionCaptions = {tr("Wild"), tr("Fully Trained")};
    std::array<OptionButton*, 2> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] =
            make<OptionButton>(client, Indexed(objectname::Option1, static_cast<int>(i)), kOptions[i], Growth::Right);
        options[i]->setText(optionCaptions[i]);
        Option1_[i] = options[i];
    }
    options[0]->setPartner(options[1]);
    options[1]->setPartner(options[0]);

    // It keeps its right edge and its size whichever of its captions it shows.
    orvanecmd_ = make<CommandButton>(client, Named(objectname::orvanecmd), kCalculateButton, Growth::Left);
    orvanecmd_->setCaptions({CalculateCaption(), RecalculateCaption()});
    orvanecmd_->setText(CalculateCaption());
    // Its caption keeps, in every language, the room that the English one has in its box.
    static const char* const kReset = QT_TRANSLATE_NOOP("orvane::OrvaneForm", "Reset");
    resetcmd_ = make<CommandButton>(client, Named(objectname::resetcmd), kResetButton, Growth::RightWhenCut,
                                    {QLatin1String(kReset)});
    resetcmd_->setText(tr(kReset));
    connect(orvanecmd_, &QPushButton::clicked, this, &OrvaneForm::calculateClicked);
    connect(resetcmd_, &QPushButton::clicked, this, &OrvaneForm::resetClicked);

    dvlbl_ = makeLabel(client, Named(objectname::dvlbl), tr("DV Possibilities"), kDvHeading);
    const QString abilityColumn = AbilityColumn();
    const QString effortColumn = tr("Effort Points");
    statlbl_[5] = makeLabel(client, Indexed(objectname::statlbl, 5), abilityColumn, kAbilityHeading);
    statlbl_[6] = makeLabel(client, Indexed(objectname::statlbl, 6), effortColumn, kEffortHeading);

    QStringList englishStatNames;
    for (const std::string_view name : kStatNames) {
        englishStatNames << i18n::FromUtf8(name);
    }
    for (int stat = 0; stat < kStatCount; ++stat) {
        const auto k = static_cast<std::size_t>(stat);
        const QString statName = StatName(stat);
        // Each caption keeps from its box the room that the widest English one has.
        statlbl_[k] =
            makeLabel(client, Indexed(objectname::statlbl, stat), statName, StatLabelBox(stat), englishStatNames);
        stattxt_[k] = make<TextBox>(client, Indexed(objectname::stattxt, stat), StatTextBox(stat), Growth::Right);
        // Screen readers name a box after the label it is the buddy of, the
        // row; the column is in the box's own name and description.
        stattxt_[k]->setAccessibleName(
            tr("%1 %2", "a box's name: its row, then its column").arg(statName, abilityColumn));
        statlbl_[k]->setBuddy(stattxt_[k]);
        TakesNumbers(stattxt_[k], kWidestStat);
        efforttxt_[k] = make<TextBox>(client, Indexed(objectname::efforttxt, stat), EffortTextBox(stat), Growth::Right);
        efforttxt_[k]->setAccessibleName(
            tr("%1 %2", "a box's name: its row, then its column").arg(statName, effortColumn));
        efforttxt_[k]->setEnabled(false);
        TakesNumbers(efforttxt_[k], kWidestEffort);
        for (int dv = 0; dv < kDvCount; ++dv) {
            const auto d = static_cast<std::size_t>(dv);
            // Every row shows the same sixteen numbers: they are measured in the first row only.
            auto* label =
                make<QLabel>(client, Indexed(objectname::kDvLabelRows[k], dv), DvLabelBox(stat, dv),
                             stat == 0 ? Growth::Right : Growth::LikeModel, {}, stat == 0 ? nullptr : dvLabels_[0][d]);
            label->setText(QString::number(dv));
            label->setAccessibleName(tr("%1 DV %2", "a DV label's name: its row, then the DV").arg(statName).arg(dv));
            label->setVisible(false);
            dvLabels_[k][d] = label;
        }
    }
    leveltxt_->setAccessibleName(levellbl_->text());
    pokemoncmb_->setAccessibleName(pokemonlbl_->text());
    announcer_ = new Announcer(client);
    describeRows(DvPossibilities{});
}

// Every control at its twips, at the scale of the window's font, or at the
// largest scale at which the window fits the screen, with the client area as
// wide as the controls grown to their captions need. Where even the design
// scale does not fit (a small screen at a high scale: 1280x800 at 200 % is
// 640x400), the client area's font shrinks a pixel at a time, and the
// scale with it, until the window fits, down to kSmallestFontPixels. A new
// font (the desktop's, changed while the window is open) places them all
// again once every control has it.
void OrvaneForm::placeControls() {
    constexpr int kSmallestFontPixels = 6;
    QWidget* client = centralWidget();
    if (client->testAttribute(Qt::WA_SetFont)) {
        client->setFont(QFont());  // the window's font again
    }
    const QSize room = roomForClient();
    QSize size = layout_->place(layout::TwipScale(font()), room);
    for (int pixels = QFontInfo(font()).pixelSize() - 1;
         (size.width() > room.width() || size.height() > room.height()) && pixels >= kSmallestFontPixels; --pixels) {
        QFont smaller;
        smaller.setPixelSize(pixels);
        client->setFont(smaller);
        size = layout_->place(layout::TwipScale::shrunkTo(client->font()), room);
    }
    // A maximised window keeps the size the compositor gave it.
    if (!isMaximized() && !isFullScreen()) {
        adjustSize();
    }
    platformwindow::KeepFixedSizeInWholeSteps(this);
}

// What the client area may take of the screen's available area: the rest of
// the window is the menu bar and the frame, which is reserved on both sides
// of the window's centre (centreOnScreen).
QSize OrvaneForm::roomForClient() const {
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return {QWIDGETSIZE_MAX, QWIDGETSIZE_MAX};
    }
    return screen->availableGeometry().size() - 2 * expectedFrame() - QSize(0, menuBar()->sizeHint().height());
}

// The frame's width and height: the window manager's frame is known only
// once it has framed the window; the style's title bar and frame width stand
// in for it, so that a window opened at a font and one whose font changed to
// it are alike.
QSize OrvaneForm::expectedFrame() const {
    const int border = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, this);
    const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this);
    return QSize(2 * border, title + 2 * border).expandedTo(frameGeometry().size() - geometry().size());
}

// The window's font is the desktop's, with the language's own font first
// where the language needs it (i18n::FontFamilies); only the families are
// set, so that the size and the rest follow the desktop's font, and its
// families again when they change.
void OrvaneForm::useLanguageFont() {
    const QStringList families = i18n::FontFamilies(QApplication::font());
    if (!families.isEmpty() && font().families() != families) {
        QFont own;
        own.setFamilies(families);
        setFont(own);
    }
}

void OrvaneForm::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        useLanguageFont();
        QMetaObject::invokeMethod(this, &OrvaneForm::placeControls, Qt::QueuedConnection);
    }
    QMainWindow::changeEvent(event);
}

void OrvaneForm::buildMenu() {
    // The mnemonics let Alt+O open the menu (instead of typing "o" into the
    // focused control) and a letter choose an item; the captions stay as they
    // are, the toolkit underlines the letter.
    optionsmnu_ = new WholeItemsMenu(tr("&Options"), menuBar());
    menuBar()->addMenu(optionsmnu_);
    optionsmnu_->setObjectName(Named(objectname::optionsmnu));
    const auto addItem = [this](const char* name, const QString& caption, bool checked) {
        QAction* action = optionsmnu_->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    recalcmenu_ = addItem(objectname::recalcmenu, tr("&Recalculate"), false);
    Spacer_ = optionsmnu_->addSeparator();
    Spacer_->setObjectName(Named(objectname::Spacer));
    simplemnu_ = addItem(objectname::simplemnu, tr("&Simple"), true);
    complexmnu_ = addItem(objectname::complexmnu, tr("&Complex"), false);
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
// will add is not yet known, and the position it moves to is its frame's:
// across, the window is centred with the side borders expected
// (expectedFrame), since the room the layout leaves for them is tight;
// down, without the title bar, for which it leaves room twice. The result
// is not clamped: on a screen smaller than the window, left or top is
// negative. Wayland does not let a window place itself, so there the
// compositor decides.
void OrvaneForm::centreOnScreen() {
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        return;
    }
    const QScreen* screen = this->screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->geometry();
    const QSize outer = frameGeometry().size() + QSize(expectedFrame().width(), 0);
    move(area.left() + (area.width() - outer.width()) / 2, area.top() + (area.height() - outer.height()) / 2);
}

void OrvaneForm::setMessageHandler(MessageHandler handler) {
    messageHandler_ = std::move(handler);
}

void OrvaneForm::showMessageBox(QWidget* parent, const QString& message) {
#ifdef Q_OS_WASM
    // A browser page cannot wait inside a nested event loop (Qt for
    // WebAssembly without threads and asyncify returns from exec() at once):
    // the box is opened modal and deletes itself when closed.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Orvane"), message, QMessageBox::Ok, parent);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    // Qt 6.4's WebAssembly platform activates no window when a modal box
    // closes, so the window would take no key until clicked: it is activated.
    if (parent != nullptr) {
        QObject::connect(box, &QDialog::finished, parent, [parent] { parent->activateWindow(); });
    }
#endif
    box->open();
    SayOnPage(message);
#else
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Orvane"), message, QMessageBox::Ok, parent);
    // Japanese puts no space between sentences and may wrap a line anywhere,
    // inside a word too: a refusal's second sentence starts a line of its
    // own, as the box's informative text. A line break inside one text would
    // keep a screen reader from reading it in the alert.
    const qsizetype stop = message.indexOf(u'。');
    if (stop >= 0 && stop + 1 < message.size()) {
        box.setText(message.left(stop + 1));
        box.setInformativeText(message.mid(stop + 1));
    }
    platformwindow::FillMaximisedSurface(&box);
    box.exec();
#endif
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
    describeRows(dvs);
}

// Each row's summary is the description of its label and, after the column,
// of its stat box: a screen reader reads it whenever it visits either.
void OrvaneForm::describeRows(const DvPossibilities& dvs) {
    for (int stat = 0; stat < kStatCount; ++stat) {
        const auto k = static_cast<std::size_t>(stat);
        const QString summary = RowSummary(stat, dvs.Row(stat));
        statlbl_[k]->setAccessibleDescription(summary);
        stattxt_[k]->setAccessibleDescription(
            tr("%1. %2", "a stat box's description: its column, then its row's DVs").arg(AbilityColumn(), summary));
    }
}

// The DV labels are the only store of the DV possibilities: the request
// starts from the labels shown and its result is mirrored back into them.
void OrvaneForm::calculateClicked() {
    RequestInputs inputs;
    inputs.species = pokemoncmb_->chosenSpecies();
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
        messageHandler_(this, i18n::Translated("RequestMessage", MessageText(*message)));
        return;
    }
    showDvs(dvs);
    announcer_->announce(AnswerSummary(dvs));
}

// Simple and Complex set every item of the mode, whatever its state was, so
// choosing the mode that is on changes nothing. Neither touches a text, the
// training choice, the DVs or the Recalculate mode.
// The menu closes as the choice is made: the announcement confirms it.
void OrvaneForm::simpleClicked() {
    setTrainingMode(true);
    announcer_->announce(tr("Simple mode: choose Wild or Fully Trained."));
}

void OrvaneForm::complexClicked() {
    setTrainingMode(false);
    announcer_->announce(tr("Complex mode: type the effort points of each stat."));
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
        orvanecmd_->setText(CalculateCaption());
    } else {
        recalcmenu_->setChecked(true);
        Recalculate_ = true;
        orvanecmd_->setText(RecalculateCaption());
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
    announcer_->announce(tr("Reset: no DVs shown."));
}

}  // namespace orvane
