// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
#include "ui/orvaneform.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDirIterator>
#include <QEvent>
#include <QFile>
#include <QGuiApplication>
#include <QIconEngine>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QResource>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>

#include <map>
#include <optional>
#include <utility>

#include "engine/request.h"
#include "engine/species.h"
#include "ui/accessibility/accessibility.h"
#include "ui/announcer.h"
#include "ui/commandbutton.h"
#include "ui/language.h"
#include "ui/namesearch.h"
#include "ui/optionbutton.h"
#include "ui/specieslist.h"
#include "ui/wholeitemsmenu.h"

namespace orvane {
namespace {

constexpr std::array<const char*, kStatCount> kDvArrayNames = {"attackdv", "defensedv", "speattdv", "spedefdv",
                                                               "speeddv"};

QString Indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// The application icon: its SVG, drawn at the size asked, but at the sizes
// whose pixels were drawn from it at build time: those a window manager on
// X11 asks for at a scale of 1 (16 to 128 pixels), which are shown as they
// are. Nothing is read before a size is asked for, and the SVG only for
// another size or mode: drawing it at every start would load Qt's SVG
// support and draw four sizes on X11, and load it on Wayland, which asks
// for none.
class AppIconEngine final : public QIconEngine {
public:
    AppIconEngine(QString svg, std::map<int, QString> pixels) : svg_(std::move(svg)), pixels_(std::move(pixels)) {}

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        const int side = size.width();
        if (const auto found = pixels_.find(side);
            found != pixels_.end() && size.height() == side && mode == QIcon::Normal) {
            // Rows from the top, four bytes a pixel: red, green, blue, alpha.
            const QByteArray pixels = QResource(found->second).uncompressedData();
            const qsizetype row = qsizetype{side} * 4;
            if (pixels.size() == row * side) {
                return QPixmap::fromImage(QImage(reinterpret_cast<const uchar*>(pixels.constData()), side, side, row,
                                                 QImage::Format_RGBA8888));
            }
        }
        return drawn().pixmap(size, 1.0, mode, state);
    }
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
        drawn().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    // The icon is square.
    QSize actualSize(const QSize& size, QIcon::Mode /*mode*/, QIcon::State /*state*/) override {
        const int side = std::min(size.width(), size.height());
        return {side, side};
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
        QList<QSize> sizes;
        if (mode == QIcon::Normal && state == QIcon::Off) {
            for (const auto& [side, path] : pixels_) {
                sizes.append(QSize(side, side));
            }
        }
        return sizes;
    }
    [[nodiscard]] QIconEngine* clone() const override { return new AppIconEngine(*this); }

private:
    AppIconEngine(const AppIconEngine&) = default;

    QIcon& drawn() {
        if (drawn_.isNull()) {
            drawn_ = QIcon(svg_);
        }
        return drawn_;
    }

    QString svg_;
    std::map<int, QString> pixels_;  // by their side in pixels
    QIcon drawn_;
};

// Builds with Qt's SVG support carry the SVG, and the pixels of the sizes a
// window manager asks for; Windows builds have no SVG support and carry
// PNGs of every size, from which the toolkit scales.
QIcon AppIcon() {
    // Each size lies in a folder named after it: .../16x16/apps/orvane.rgba.
    // No name filter: it would compile a regular expression at every start.
    std::map<int, QString> pixels;
    QIcon pngs;
    QDirIterator file(QStringLiteral(":/orvane"), QDir::Files, QDirIterator::Subdirectories);
    while (file.hasNext()) {
        const QString path = file.next();
        if (path.endsWith(QLatin1String(".rgba"))) {
            pixels.emplace(path.section(QLatin1Char('/'), -3, -3).section(QLatin1Char('x'), 0, 0).toInt(), path);
        } else if (path.endsWith(QLatin1String(".png"))) {
            pngs.addFile(path);
        }
    }
    const QString svg = QStringLiteral(":/orvane/orvane.svg");
    return QFile::exists(svg) ? QIcon(new AppIconEngine(svg, std::move(pixels))) : pngs;
}

// In table order, in the window's language.
QStringList SpeciesNameList() {
    QStringList names;
    const auto& table = SpeciesNames(i18n::Current());
    names.reserve(static_cast<qsizetype>(table.size()));
    for (const std::string_view name : table) {
        names.append(i18n::FromUtf8(name));
    }
    return names;
}

QString StatName(int stat) {
    return i18n::Translated("Stat", kStatNames[static_cast<std::size_t>(stat)]);
}

// Qt 6.4's xcb platform asks the window manager to size every window in
// steps of one logical pixel, in device pixels and rounded, from a base size
// of none: steps of 2 at a scale of 1.5. A window manager that keeps to the
// steps (openbox does) makes a window resized while shown to an odd number
// of device pixels one device pixel smaller than its fixed size, cutting off
// the client area's last column or row. A base size equal to the fixed size
// makes that size a whole number of steps. Only on xcb at a scale that is
// not whole and rounds to 2 or more: a whole scale's steps divide every size
// (the layout test shows the fault).
void KeepFixedSizeInWholeSteps(QWidget* window) {
    const qreal scale = window->devicePixelRatioF();
    const int step = qRound(scale);
    if (QGuiApplication::platformName() == QLatin1String("xcb") && step > 1 &&
        !qFuzzyCompare(scale, static_cast<qreal>(step))) {
        window->setBaseSize(window->size());
    }
}

// Qt 6.4's own title bar on Wayland (its "bradient" decoration, drawn where
// the compositor leaves the frame to the program, as GNOME's and weston do)
// offers a maximise button on every window, a fixed-size one too, and a
// compositor may grant it (weston does): the window, no larger, would count
// as maximised, and the button would then offer to restore it. The window
// leaves that state at once, so the button does nothing. Only on Wayland:
// X11 window managers and Windows offer no maximising for a fixed-size
// window (the window test shows the fault, and can tell when this can go).
void StayUnmaximised(QWidget* window) {
    if (window->isMaximized() && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        window->setWindowState(window->windowState() & ~Qt::WindowMaximized);
    }
}

// A box that takes a number: an input method offers digits first (a
// Japanese one still types them full-width in its usual mode, which the
// engine reads as plain digits).
void TakesNumbers(QLineEdit* box) {
    box->setInputMethodHints(Qt::ImhFormattedNumbersOnly | Qt::ImhNoPredictiveText);
}

// The widest text each kind of box is meant to hold.
const char* const kWidestLevel = "100";
const char* const kWidestStat = "999";
const char* const kWidestEffort = "65025";

}  // namespace

template <typename Widget>
Widget* OrvaneForm::make(QWidget* parent, const QString& objectName, const layout::Box& box, layout::Fit fit,
                         const QStringList& captions, QWidget* model) {
    auto* widget = new Widget(parent);
    widget->setObjectName(objectName);
    layout_.add(widget, box, fit, captions, model);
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
    auto* label = make<QLabel>(parent, objectName, box, layout::Fit::Caption, designCaptions);
    label->setText(caption);
    return label;
}

OrvaneForm::OrvaneForm(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint),
      messageHandler_(&OrvaneForm::showMessageBox) {
    setObjectName(QStringLiteral("orvaneform"));
#ifdef Q_OS_WIN
    // The fixed dialog frame, without the resizing border and cursors of a
    // window that cannot be resized.
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint);
#endif
    setWindowTitle(QStringLiteral("Orvane"));
    setWindowIcon(AppIcon());
    useLanguageFont();
    // Before any control exists: clients meet every control through it.
    accessibility::Install(this);

    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    buildControls(client);
    buildMenu();
    setFocusOrder();
    // Fixed single border: the window keeps the size of its menu bar and client area.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    placeControls();

    loadSteps();
}

void OrvaneForm::buildControls(QWidget* client) {
    using namespace layout;
    // Controls are placed once all exist (placeControls), in the order made here.
    pokemonlbl_ = makeLabel(client, QStringLiteral("pokemonlbl"), tr("Pokemon"), kPokemonLabel);
    pokemoncmb_ = make<SpeciesList>(client, QStringLiteral("pokemoncmb"), kPokemonList, Fit::Items, SpeciesNameList());
    pokemonlbl_->setBuddy(pokemoncmb_);

    levellbl_ = makeLabel(client, QStringLiteral("levellbl"), tr("Level"), kLevelLabel);
    leveltxt_ = make<QLineEdit>(client, QStringLiteral("leveltxt"), kLevelText, Fit::Texts, {kWidestLevel});
    levellbl_->setBuddy(leveltxt_);
    TakesNumbers(leveltxt_);

    const std::array<QString, 2> optionCaptions = {tr("Wild"), tr("Fully Trained")};
    std::array<OptionButton*, 2> options{};
    for (std::size_t i = 0; i < options.size(); ++i) {
        options[i] = make<OptionButton>(client, Indexed("Option1", static_cast<int>(i)), kOptions[i], Fit::Caption);
        options[i]->setText(optionCaptions[i]);
        Option1_[i] = options[i];
    }
    options[0]->setPartner(options[1]);
    options[1]->setPartner(options[0]);

    orvanecmd_ = make<CommandButton>(client, QStringLiteral("orvanecmd"), kCalculateButton, Fit::LeftToCaptions,
                                     {CalculateCaption(), RecalculateCaption()});
    orvanecmd_->setText(CalculateCaption());
    // Its caption keeps, in every language, the room that the English one has in its box.
    static const char* const kReset = QT_TRANSLATE_NOOP("orvane::OrvaneForm", "Reset");
    resetcmd_ = make<CommandButton>(client, QStringLiteral("resetcmd"), kResetButton, Fit::ButtonCaption,
                                    {QLatin1String(kReset)});
    resetcmd_->setText(tr(kReset));
    connect(orvanecmd_, &QPushButton::clicked, this, &OrvaneForm::calculateClicked);
    connect(resetcmd_, &QPushButton::clicked, this, &OrvaneForm::resetClicked);

    dvlbl_ = makeLabel(client, QStringLiteral("dvlbl"), tr("DV Possibilities"), kDvHeading);
    const QString abilityColumn = AbilityColumn();
    const QString effortColumn = tr("Effort Points");
    statlbl_[5] = makeLabel(client, Indexed("statlbl", 5), abilityColumn, kAbilityHeading);
    statlbl_[6] = makeLabel(client, Indexed("statlbl", 6), effortColumn, kEffortHeading);

    QStringList englishStatNames;
    for (const std::string_view name : kStatNames) {
        englishStatNames << i18n::FromUtf8(name);
    }
    for (int stat = 0; stat < kStatCount; ++stat) {
        const auto k = static_cast<std::size_t>(stat);
        const QString statName = StatName(stat);
        // Each caption keeps from its box the room that the widest English one has.
        statlbl_[k] = makeLabel(client, Indexed("statlbl", stat), statName, StatLabelBox(stat), englishStatNames);
        stattxt_[k] = make<QLineEdit>(client, Indexed("stattxt", stat), StatTextBox(stat), Fit::Texts, {kWidestStat});
        // Screen readers name a box after the label it is the buddy of, the
        // row; the column is in the box's own name and description.
        stattxt_[k]->setAccessibleName(
            tr("%1 %2", "a box's name: its row, then its column").arg(statName, abilityColumn));
        statlbl_[k]->setBuddy(stattxt_[k]);
        TakesNumbers(stattxt_[k]);
        efforttxt_[k] =
            make<QLineEdit>(client, Indexed("efforttxt", stat), EffortTextBox(stat), Fit::Texts, {kWidestEffort});
        efforttxt_[k]->setAccessibleName(
            tr("%1 %2", "a box's name: its row, then its column").arg(statName, effortColumn));
        efforttxt_[k]->setEnabled(false);
        TakesNumbers(efforttxt_[k]);
        for (int dv = 0; dv < kDvCount; ++dv) {
            const auto d = static_cast<std::size_t>(dv);
            // Every row shows the same sixteen numbers: they are measured in the first row only.
            auto* label =
                make<QLabel>(client, Indexed(kDvArrayNames[k], dv), DvLabelBox(stat, dv),
                             stat == 0 ? Fit::Caption : Fit::SizeOfModel, {}, stat == 0 ? nullptr : dvLabels_[0][d]);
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
// wide as the controls grown to their captions need. A new font (the
// desktop's, changed while the window is open) places them all again once
// every control has it.
void OrvaneForm::placeControls() {
    centralWidget()->setFixedSize(layout_.apply(layout::TwipScale(font()), roomForClient()));
    adjustSize();
    KeepFixedSizeInWholeSteps(this);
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
    } else if (event->type() == QEvent::WindowStateChange) {
        StayUnmaximised(this);
    }
    QMainWindow::changeEvent(event);
}

void OrvaneForm::buildMenu() {
    // The mnemonics let Alt+O open the menu (instead of typing "o" into the
    // focused control) and a letter choose an item; the captions stay as they
    // are, the toolkit underlines the letter.
    optionsmnu_ = new WholeItemsMenu(tr("&Options"), menuBar());
    menuBar()->addMenu(optionsmnu_);
    optionsmnu_->setObjectName(QStringLiteral("optionsmnu"));
    const auto addItem = [this](const char* name, const QString& caption, bool checked) {
        QAction* action = optionsmnu_->addAction(caption);
        action->setObjectName(QLatin1String(name));
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    recalcmenu_ = addItem("recalcmenu", tr("&Recalculate"), false);
    Spacer_ = optionsmnu_->addSeparator();
    Spacer_->setObjectName(QStringLiteral("Spacer"));
    simplemnu_ = addItem("simplemnu", tr("&Simple"), true);
    complexmnu_ = addItem("complexmnu", tr("&Complex"), false);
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
    pokemoncmb_->addItems(SpeciesNameList());
    // The further names a player of the language may type for a row.
    pokemoncmb_->setSearchKeys([language = i18n::Current()](int row) {
        return row >= 0 && static_cast<std::size_t>(row) < kSpeciesCount
                   ? SpeciesSearchKeys(language, static_cast<std::size_t>(row))
                   : QStringList();
    });
    // Japanese players type a name in Latin letters as its romaji too.
    pokemoncmb_->setReadsRomaji(i18n::Current() == Language::Japanese);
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
    // The list shows the names of the window's language; the engine takes the
    // table's own, the English one of the same row.
    inputs.species = pokemoncmb_->currentText().toStdString();
    if (const int row = SpeciesIndex(inputs.species, i18n::Current()); row >= 0) {
        inputs.species = SpeciesNames()[static_cast<std::size_t>(row)];
    }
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
