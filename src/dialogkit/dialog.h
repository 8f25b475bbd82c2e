#pragma once

#include "dialogkit/dialog_template.h"
#include "dialogkit/dialog_units.h"

#include <QColor>
#include <QDialog>
#include <QFont>
#include <QPalette>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

class QMenu;

namespace dk {

class DataExchange;

inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int kHelpCommand = 57670;  // the "&?" button and F1

// A modal dialog built from a window template.
//
// The controls are created in the constructor from the template (positions from dialog units of the
// template font). Every push button click, Enter, Esc, the close box and F1 arrive as commands:
// IDOK -> OnOK, IDCANCEL -> OnCancel, anything else -> the handlers mapped with MapCommand, then
// OnCommand. Before any control paints, OnCtlColor is asked for its text colour.
//
// A key press goes first to the dialog, through the event filter it sets on every control, then to
// the focused control, and what the control leaves comes back to the dialog's keyPressEvent:
// - Enter on a push button clicks that button; elsewhere it sends the default button's command
//   (IDOK when no button is the default). Esc sends IDCANCEL, F1 kHelpCommand. The dialog takes
//   these keys, so the control never sees them.
// - The exceptions: Enter in a multi-line edit goes on to the edit as a new line (the report is a
//   text the player writes in, and Enter there must not close the window), and Enter in a control
//   given its own Enter (MapEnterKey) runs that handler instead of the default button's command.
// - Every other key reaches the focused control untouched.
class Dialog : public QDialog {
    Q_OBJECT
public:
    explicit Dialog(const DialogTemplate& tmpl, QWidget* parent = nullptr);
    ~Dialog() override;

    // Runs OnInitDialog (once), shows the window centred over its parent or the screen and runs the
    // modal loop until EndDialog; returns the result given to EndDialog.
    int DoModal();
    // The same start without the modal loop, for tests and the scenario runner.
    void Start();
    bool IsOpen() const;

    // Copies members to the screen (false) or the screen to the members (true). Screen to members
    // stops at the first field that cannot be read: it shows the message, gives that field the focus
    // with its text selected and returns false; earlier members are updated, later ones untouched.
    bool UpdateData(bool saveAndValidate = true);
    // Screen to members without any message or focus change, for decisions taken while painting.
    bool UpdateDataSilently();

    QWidget* GetDlgItem(int id) const;
    // Gives a control a font and repaints it at once.
    void SetControlFont(int id, const QFont& font);
    void EndDialog(int result);

    // Sends a command as a click on control `id` would.
    void DispatchCommand(int id);
    // Sends a window-menu command as choosing its item would (OnSysCommand).
    void DispatchSysCommand(int id);
    // The items added with AppendWindowMenuItem, in order.
    const std::vector<std::pair<int, QString>>& windowMenuItems() const { return m_windowMenu; }
    // The context menu of a control as right-clicking it opens it.
    std::unique_ptr<QMenu> CreateControlMenu(int controlId);

    // The last text colour OnCtlColor gave a control when it painted (nullopt: default colour).
    std::optional<QColor> PaintedTextColor(int id) const;

    const BaseUnits& baseUnits() const { return m_baseUnits; }
    const DialogTemplate& dialogTemplate() const { return m_template; }

protected:
    // Base: UpdateData(false) and shows the help button when a handler is mapped for kHelpCommand.
    // Return true to give the focus to the first tab stop.
    virtual bool OnInitDialog();
    virtual void DoDataExchange(DataExchange& dx);
    virtual void OnOK();      // UpdateData(true), then EndDialog(IDOK) only when it succeeded
    virtual void OnCancel();  // EndDialog(IDCANCEL)
    // Commands that no mapped handler took; return whether handled.
    virtual bool OnCommand(int id);
    // Text colour for a control about to paint; nullopt keeps the default.
    virtual std::optional<QColor> OnCtlColor(QWidget* control);
    // Items of the window menu (the context menu of the window background, and the title bar's
    // system menu where the system has one) arrive here.
    virtual void OnSysCommand(int id);
    // Whether a window-menu command can be chosen now; asked each time a menu that carries it opens.
    virtual bool IsMenuCommandEnabled(int id) const;

    void MapCommand(int id, std::function<void()> handler);
    void MapCommandRange(int firstId, int lastId, std::function<void(int id)> handler);
    // Control `id` takes Enter itself: pressed there, Enter runs `handler` and nothing else.
    void MapEnterKey(int id, std::function<void()> handler);
    // Adds a separator and an item to the window menu; without the separator the item joins the
    // group above it.
    enum class MenuGroup { New, Same };
    void AppendWindowMenuItem(int commandId, const QString& text, MenuGroup group = MenuGroup::New);
    // Gives every edit field's context menu, after its own items and a separator, a submenu `title`
    // of window-menu commands: a player who right-clicks wherever he is finds the window's commands.
    void AddFieldSubmenu(const QString& title, std::vector<std::pair<int, QString>> items);
    // Adds an item to the context menu of a control, after the control's own items; choosing it
    // sends the command as a button click would (DispatchCommand).
    void AppendControlMenuItem(int controlId, int commandId, const QString& text);

    // QDialog plumbing routed into the calls above.
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool nativeEvent(const QByteArray& eventType, void* message, qintptr* result) override;
    void reject() override;
    void accept() override;

private:
    struct Control {
        const ControlTemplate* tmpl = nullptr;
        QWidget* widget = nullptr;
        QPalette defaultPalette;
        std::optional<QColor> appliedColor;
    };
    struct CommandRange {
        int firstId = 0;
        int lastId = 0;
        std::function<void(int)> handler;
    };

    bool Exchange(bool saveAndValidate, bool silent);
    void CreateControls();
    QWidget* CreateControl(const ControlTemplate& control);
    Control* ControlOf(QObject* watched);
    void QueryTextColor(Control& control);
    bool HandleKey(QWidget* focus, const QKeyEvent& event);
    int DefaultCommand() const;
    void OfferControlMenu(int controlId);
    // A window-menu item in `menu`, enabled as IsMenuCommandEnabled says.
    void AddSysCommandAction(QMenu& menu, int commandId, const QString& text);
    // The window menu's items in the title bar's system menu, greyed as IsMenuCommandEnabled says.
    void ShowWindowMenuInSystemMenu();
    bool IsWindowMenuCommand(int commandId) const;
    void CentreWindow();

    const DialogTemplate& m_template;
    BaseUnits m_baseUnits{};
    std::vector<Control> m_controlList;                // template order
    std::map<int, QWidget*> m_controls;                // by id, the first control with that id
    std::map<QObject*, std::size_t> m_watched;         // control or its viewport -> m_controlList index
    std::vector<CommandRange> m_commands;              // first match wins
    std::map<int, std::function<void()>> m_enterKeys;  // by control id
    std::map<int, std::optional<QColor>> m_paintedColors;
    std::vector<std::pair<int, QString>> m_windowMenu;
    std::vector<MenuGroup> m_windowMenuGroups;  // one per item of m_windowMenu
    QString m_fieldSubmenuTitle;
    std::vector<std::pair<int, QString>> m_fieldSubmenu;
    std::set<int> m_controlsWithMenu;
    std::map<int, std::vector<std::pair<int, QString>>> m_controlMenus;  // by control id
    int m_result = 0;
    bool m_initialised = false;
    bool m_open = false;
    bool m_ending = false;
    bool m_inColorQuery = false;
};

}  // namespace dk
