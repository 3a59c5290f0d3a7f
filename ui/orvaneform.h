// SPDX-FileCopyrightText: 2026 The Orvane developers
// SPDX-License-Identifier: MIT
// The main window: species, level, the five stats and their effort points,
// the training choice, and the DV possibilities of each stat.
#pragma once

#include <QMainWindow>

#include <array>
#include <functional>
#include <string>

#include "engine/dvpossibilities.h"
#include "engine/stats.h"
#include "ui/twiplayout.h"

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;

namespace orvane {

class Announcer;
class CommandButton;
class SpeciesList;
class TextBox;

class OrvaneForm : public QMainWindow {
    Q_OBJECT

public:
    // Shows a refused request's message to the user.
    using MessageHandler = std::function<void(QWidget* parent, const QString& message)>;

    // Creates the window and runs its load steps; it is shown by the caller.
    explicit OrvaneForm(QWidget* parent = nullptr);

    // Replaces the modal message box (tests see the message without a dialog).
    void setMessageHandler(MessageHandler handler);

    // The modal box of a refused request: title "Orvane", the message, one OK
    // button, no icon.
    static void showMessageBox(QWidget* parent, const QString& message);

protected:
    void changeEvent(QEvent* event) override;

private:
    template <typename Widget>
    Widget* make(QWidget* parent, const QString& objectName, const layout::Box& box,
                 layout::Growth growth = layout::Growth::None, const QStringList& captions = {},
                 QWidget* model = nullptr);
    QLabel* makeLabel(QWidget* parent, const QString& objectName, const QString& caption, const layout::Box& box,
                      const QStringList& designCaptions = {});
    static QString CalculateCaption();
    static QString RecalculateCaption();
    static QString AbilityColumn();
    void placeControls();
    void useLanguageFont();
    [[nodiscard]] QSize roomForClient() const;
    [[nodiscard]] QSize expectedFrame() const;

    void buildControls(QWidget* client);
    void buildMenu();
    void setFocusOrder();
    void loadSteps();
    void centreOnScreen();

    void calculateClicked();
    void resetClicked();
    void simpleClicked();
    void complexClicked();
    void recalculateClicked();

    void setTrainingMode(bool simple);
    void recalculateSwitch();
    [[nodiscard]] DvPossibilities shownDvs() const;
    void showDvs(const DvPossibilities& dvs);
    void describeRows(const DvPossibilities& dvs);

    QLabel* pokemonlbl_ = nullptr;
    SpeciesList* pokemoncmb_ = nullptr;
    QLabel* levellbl_ = nullptr;
    TextBox* leveltxt_ = nullptr;
    std::array<QRadioButton*, 2> Option1_{};
    CommandButton* orvanecmd_ = nullptr;
    CommandButton* resetcmd_ = nullptr;
    QLabel* dvlbl_ = nullptr;
    std::array<QLabel*, kStatCount + 2> statlbl_{};  // five row names, then the two column headings
    std::array<TextBox*, kStatCount> stattxt_{};
    std::array<TextBox*, kStatCount> efforttxt_{};
    std::array<std::array<QLabel*, kDvCount>, kStatCount> dvLabels_{};  // attackdv ... speeddv

    QMenu* optionsmnu_ = nullptr;
    QAction* recalcmenu_ = nullptr;
    QAction* Spacer_ = nullptr;
    QAction* simplemnu_ = nullptr;
    QAction* complexmnu_ = nullptr;

    bool SimpleBoolean_ = true;
    bool Recalculate_ = false;
    std::string Pokemon_;

    layout::TwipLayout* layout_ = nullptr;  // the client area's
    Announcer* announcer_ = nullptr;
    MessageHandler messageHandler_;
};

}  // namespace orvane
