#pragma once

#include "app/frameplacer.h"
#include "app/menutable.h"
#include "core/commandtable.h"
#include "core/mainstate.h"

#include <QMainWindow>
#include <QPointer>

#include <map>
#include <memory>

class PrintForms;
class QAction;
class QActionGroup;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QTimer;
class QToolBar;
class SheetController;
class SheetTableModel;
class TExtGrid;

// The main window: the sheet, the totals bar, the tool bars, the menus and the status texts.
// It forwards every command to the state object and redraws itself from it; it decides nothing.
class TForm1 : public QMainWindow {
    Q_OBJECT

public:
    // `argument` is the command line's file argument, if any.
    TForm1(Prompter& prompter, Platform& platform, const Clock& clock, const QString& argument = {},
           QWidget* parent = nullptr);
    ~TForm1() override;

    MainState& state() { return m_state; }

    // Runs the command of a menu item, tool button or key by its handler's name, then redraws.
    void runCommand(const QString& handler, const QString& itemName);
    // The handlers of menu items, pop-up items and tool buttons that have no command yet.
    QStringList unwiredHandlers() const;

    // One tick of Timer1 (the window's one-second timer calls it).
    void Timer1Timer();
    // Redraws caption, cells, status texts, check marks and enabled states from the state.
    void redraw();

    QAction* action(const QString& name) const;
    // The sheet and the totals bar, for the parts of the program that handle their events.
    TExtGrid* sheetGrid() const { return ExtGrid1; }
    TExtGrid* totalsGrid() const { return ExtGrid2; }

signals:
    // A command ran: the handler's name and the item, button or key that started it.
    void commandRun(const QString& handler, const QString& itemName);

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildMenus();
    void buildToolBars();
    void buildGrids();
    void buildStatus();
    void registerCommands();
    void wire(QAction* a, const menutable::Item& item);
    void runCommand(const QString& handler, CommandCall& call);
    Sender senderOf(const QString& itemName) const;
    void activate();
    void applyFonts();
    void applyGridModes();
    void applyColumns();
    void redrawChecks();
    void redrawEnabling();
    void redrawHistory();
    // The totals bar and the status texts, after every key and edit in the sheet.
    void redrawStatus();
    bool mainWindowActive() const;

    MainState m_state;
    CommandTable m_commands;
    std::unique_ptr<PrintForms> m_printForms; // the print window and the print position dialog
    std::map<QString, QAction*> m_actions;
    std::map<QString, Sender> m_senders; // control → the sender its commands see
    QActionGroup* m_sortGroup = nullptr;
    QActionGroup* m_aggregateGroup = nullptr;
    QActionGroup* m_enterGroup = nullptr;
    QActionGroup* m_enterButtons = nullptr;

    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QComboBox* GridStyleBox = nullptr;
    QComboBox* gengouBox = nullptr;
    QLineEdit* yearBox = nullptr;
    QLabel* PageText = nullptr;
    QLabel* MaxText = nullptr;
    QLabel* KamokuText = nullptr;
    TExtGrid* ExtGrid1 = nullptr;
    TExtGrid* ExtGrid2 = nullptr;
    QWidget* m_sheetViewport = nullptr;
    SheetTableModel* m_sheetModel = nullptr;
    SheetTableModel* m_totalsModel = nullptr;
    SheetController* m_controller = nullptr;
    Sheet m_totalsBar;
    QLabel* InsertText = nullptr;
    QLabel* ColCopyText = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QTimer* Timer1 = nullptr;

    FramePlacer m_placer;
    bool m_shown = false;
    bool m_activated = false;
};
