/*
 * Builds a window from a DialogTemplate and runs it with its own command routing in place of
 * QDialog's. The constructor creates the controls; Start then calls OnInitDialog, which fills them
 * from the members, and shows the window. Button clicks, Enter, Esc, F1, close requests and
 * control menu items go through DispatchCommand, while window menu items and the field submenu go
 * to OnSysCommand. EndDialog stores the result and hides the window, which lets DoModal return. An
 * event filter on each control handles the keys and asks OnCtlColor for a text colour before
 * painting.
 */
#include "dialogkit/dialog.h"

#include "dialogkit/controls.h"
#include "dialogkit/data_exchange.h"
#include "platform/system_menu.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

namespace dk {
namespace {

bool IsEdit(const QWidget* control) {
    return qobject_cast<const QLineEdit*>(control) != nullptr ||
           qobject_cast<const QPlainTextEdit*>(control) != nullptr;
}

// The palette role a control draws its text with.
QPalette::ColorRole TextRole(const QWidget* control) {
    if (IsEdit(control)) return QPalette::Text;
    if (qobject_cast<const QPushButton*>(control)) return QPalette::ButtonText;
    return QPalette::WindowText;
}

bool IsEnterKey(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

Dialog::Dialog(const DialogTemplate& tmpl, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_template(tmpl) {
    setWindowTitle(FromUtf8(tmpl.caption));
    // The order matters: the base units are measured from this font, and the window size and all
    // control rectangles are computed from those units.
    setFont(TemplateFont(tmpl.fontFace, tmpl.fontPoints));
    m_baseUnits = BaseUnitsOf(font());
    setFixedSize(DialogUnitsToPixels(m_baseUnits, 0, 0, tmpl.cx, tmpl.cy).size());
    CreateControls();
}

Dialog::~Dialog() = default;

void Dialog::CreateControls() {
    m_controlList.reserve(m_template.controls.size());
    for (const ControlTemplate& control : m_template.controls) {
        QWidget* widget = CreateControl(control);
        // The entry keeps the address of its template control, so the controls in m_template must
        // stay in place while the dialog lives. The palette is taken before any colour is applied,
        // so that QueryTextColor can go back to it.
        m_controlList.push_back({&control, widget, widget->palette(), std::nullopt});
        // When an id occurs twice the first control keeps it, and GetDlgItem does not find the
        // later one.
        if (control.id != kNoId) m_controls.try_emplace(control.id, widget);
    }
    QWidget* previous = nullptr;
    for (std::size_t index = 0; index < m_controlList.size(); ++index) {
        QWidget* widget = m_controlList[index].widget;
        m_watched[widget] = index;
        widget->installEventFilter(this);
        if (auto* area = qobject_cast<QAbstractScrollArea*>(widget)) {
            // A scroll area draws its text in its viewport, so the viewport's events have to lead
            // to the same entry.
            m_watched[area->viewport()] = index;
            area->viewport()->installEventFilter(this);
        }
        // A group box is only a frame: kept below the controls it surrounds so it takes none of their clicks.
        if (qobject_cast<QGroupBox*>(widget)) widget->lower();
        if (widget->focusPolicy() == Qt::NoFocus) continue;
        // Linking each focusable control to the one before makes Tab follow the order of the
        // template.
        if (previous != nullptr) setTabOrder(previous, widget);
        previous = widget;
    }
    // A label's mnemonic moves the focus to the next control that can take it.
    for (auto labelAt = m_controlList.begin(); labelAt != m_controlList.end(); ++labelAt) {
        auto* label = qobject_cast<QLabel*>(labelAt->widget);
        if (label == nullptr || !label->text().contains(u'&')) continue;
        const auto next = std::find_if(labelAt + 1, m_controlList.end(), [](const Control& c) {
            return c.widget->focusPolicy() != Qt::NoFocus && (c.tmpl->styles & kHidden) == 0;
        });
        // QLabel treats "&" as a mnemonic mark only when it has a buddy. Without one the marks
        // would be displayed, so they are removed: "A && B" becomes "A & B".
        if (HasMnemonic(label->text()) && next != m_controlList.end()) {
            label->setBuddy(next->widget);
        } else {
            label->setText(WithoutMnemonic(label->text()));
        }
    }
}

QWidget* Dialog::CreateControl(const ControlTemplate& control) {
    const QString caption = FromUtf8(control.caption);
    const QRect rect = DialogUnitsToPixels(m_baseUnits, control.x, control.y, control.cx, control.cy);
    QWidget* widget = nullptr;
    bool focusable = false;
    switch (control.kind) {
        case ControlKind::PushButton: {
            QPushButton* button = MakeButton(control, caption, rect, this);
            // A button without an id can be clicked but sends no command.
            if (control.id != kNoId) {
                connect(button, &QPushButton::clicked, this,
                        [this, id = control.id] { DispatchCommand(id); });
            }
            widget = button;
            focusable = true;
            break;
        }
        case ControlKind::Edit:
            widget = MakeEdit(control, this);
            focusable = true;
            break;
        case ControlKind::Label:
            widget = MakeLabel(control, caption, this);
            break;
        case ControlKind::GroupBox:
            widget = new QGroupBox(caption, this);
            break;
        case ControlKind::Icon:
            widget = MakeIcon(control, rect, this);
            break;
    }
    widget->setGeometry(rect);
    // An edit or button without kTabStop takes no focus at all, by Tab or by click. It then also
    // drops out of the tab order and cannot be a label's buddy.
    widget->setFocusPolicy(focusable && (control.styles & kTabStop) != 0 ? Qt::StrongFocus : Qt::NoFocus);
    if (control.id != kNoId) widget->setObjectName(QStringLiteral("ctl_%1").arg(control.id));
    widget->setAccessibleName(control.accessibleName.empty() ? WithoutMnemonic(caption)
                                                             : FromUtf8(control.accessibleName));
    // An explicitly hidden child stays hidden when the dialog is shown, until something calls
    // show() on it.
    if ((control.styles & kHidden) != 0) widget->hide();
    return widget;
}

int Dialog::DoModal() {
    // This has to come before Start shows the window, because Qt does not apply a new modality to
    // a window already visible.
    setWindowModality(Qt::ApplicationModal);
    Start();
    // If OnInitDialog has ended the dialog, exec() would show it again and wait, so the stored
    // result is returned at once.
    if (!m_open) return m_result;
    exec();
    return m_result;
}

void Dialog::Start() {
    // A dialog starts only once: after it has ended, another DoModal returns the old result
    // without showing anything.
    if (m_initialised) return;
    m_initialised = true;
    m_open = true;
    const bool focusFirst = OnInitDialog();
    if (!m_open) return;  // OnInitDialog may already have ended the dialog
    CentreWindow();
    show();
    ShowWindowMenuInSystemMenu();
    activateWindow();
    // False from OnInitDialog leaves the focus as it is, for a dialog that has placed it itself.
    if (!focusFirst) return;
    for (const Control& control : m_controlList) {
        QWidget* widget = control.widget;
        // isVisibleTo tests the control's own hidden state relative to the dialog, so a control
        // hidden by its template or by OnInitDialog is passed over.
        if ((widget->focusPolicy() & Qt::TabFocus) != 0 && widget->isVisibleTo(this) && widget->isEnabled()) {
            widget->setFocus(Qt::TabFocusReason);
            break;
        }
    }
}

void Dialog::CentreWindow() {
    QRect area;
    if (QWidget* owner = parentWidget(); owner != nullptr) {
        area = owner->window()->frameGeometry();
    } else if (QScreen* target = screen() != nullptr ? screen() : QGuiApplication::primaryScreen()) {
        area = target->availableGeometry();
    }
    // With the centre of the area at (500, 400), a 300 by 200 dialog moves to (350, 300). Without
    // a valid area the window stays where it is.
    if (area.isValid()) move(area.center() - QPoint(width() / 2, height() / 2));
}

bool Dialog::IsOpen() const { return m_open; }

bool Dialog::UpdateData(bool saveAndValidate) { return Exchange(saveAndValidate, false); }

bool Dialog::UpdateDataSilently() { return Exchange(true, true); }

bool Dialog::Exchange(bool saveAndValidate, bool silent) {
    // Each run gets a fresh DataExchange, so an earlier failure does not block the next attempt.
    DataExchange exchange(*this, saveAndValidate, silent);
    DoDataExchange(exchange);
    return !exchange.failed();
}

QWidget* Dialog::GetDlgItem(int id) const {
    const auto found = m_controls.find(id);
    return found == m_controls.end() ? nullptr : found->second;
}

void Dialog::SetControlFont(int id, const QFont& font) {
    QWidget* control = GetDlgItem(id);
    if (control == nullptr) return;
    control->setFont(font);
    control->repaint();
}

void Dialog::EndDialog(int result) {
    m_result = result;
    // Cleared before hide(), so that a close event or a reject() arriving meanwhile does not send
    // a second IDCANCEL.
    m_open = false;
    m_ending = true;
    setResult(result);
    hide();  // also leaves the modal loop of exec()
    m_ending = false;
}

void Dialog::DispatchCommand(int id) {
    // The first mapping that covers the id wins, in the order of the Map calls. Mapped ranges come
    // before the built-in cases, so mapping IDOK or IDCANCEL replaces the call of OnOK or
    // OnCancel.
    for (const CommandRange& range : m_commands) {
        if (id >= range.firstId && id <= range.lastId) {
            range.handler(id);
            return;
        }
    }
    if (id == IDOK) {
        OnOK();
    } else if (id == IDCANCEL) {
        OnCancel();
    } else {
        OnCommand(id);
    }
}

void Dialog::DispatchSysCommand(int id) { OnSysCommand(id); }

// An empty result means either that the control has not been painted yet or that OnCtlColor gave
// no colour.
std::optional<QColor> Dialog::PaintedTextColor(int id) const {
    const auto found = m_paintedColors.find(id);
    return found == m_paintedColors.end() ? std::nullopt : found->second;
}

bool Dialog::OnInitDialog() {
    // Members must hold their starting values before this runs, since it copies them to the
    // screen.
    UpdateData(false);
    const bool helpMapped = std::any_of(m_commands.begin(), m_commands.end(), [](const CommandRange& range) {
        return kHelpCommand >= range.firstId && kHelpCommand <= range.lastId;
    });
    // A help button the template hides appears only when some mapping covers kHelpCommand, so that
    // mapping has to be made before this runs.
    if (QWidget* help = GetDlgItem(kHelpCommand); help != nullptr && helpMapped) help->show();
    return true;
}

void Dialog::DoDataExchange(DataExchange& /*dx*/) {}

void Dialog::OnOK() {
    // When a field fails validation the dialog stays open.
    if (UpdateData(true)) EndDialog(IDOK);
}

void Dialog::OnCancel() { EndDialog(IDCANCEL); }

bool Dialog::OnCommand(int /*id*/) { return false; }

std::optional<QColor> Dialog::OnCtlColor(QWidget* /*control*/) { return std::nullopt; }

void Dialog::OnSysCommand(int /*id*/) {}

bool Dialog::IsMenuCommandEnabled(int /*id*/) const { return true; }

void Dialog::MapCommand(int id, std::function<void()> handler) {
    m_commands.push_back({id, id, [handler = std::move(handler)](int) { handler(); }});
}

void Dialog::MapCommandRange(int firstId, int lastId, std::function<void(int id)> handler) {
    m_commands.push_back({firstId, lastId, std::move(handler)});
}

// A second call for the same id replaces the first handler, unlike MapCommand, where the earlier
// mapping wins.
void Dialog::MapEnterKey(int id, std::function<void()> handler) { m_enterKeys[id] = std::move(handler); }

void Dialog::AppendWindowMenuItem(int commandId, const QString& text, MenuGroup group) {
    // The two vectors run in parallel, entry k of one belonging to entry k of the other, so both
    // must grow together.
    m_windowMenu.emplace_back(commandId, text);
    m_windowMenuGroups.push_back(group);
}

void Dialog::AppendControlMenuItem(int controlId, int commandId, const QString& text) {
    if (GetDlgItem(controlId) == nullptr) return;
    OfferControlMenu(controlId);
    m_controlMenus[controlId].emplace_back(commandId, text);
}

void Dialog::AddFieldSubmenu(const QString& title, std::vector<std::pair<int, QString>> items) {
    m_fieldSubmenuTitle = title;
    // A further call replaces the title and the items. Controls already offering a menu are not
    // connected again, thanks to the check in OfferControlMenu.
    m_fieldSubmenu = std::move(items);
    for (const Control& control : m_controlList) {
        if (IsEdit(control.widget) && control.tmpl->id != kNoId) OfferControlMenu(control.tmpl->id);
    }
}

// The control's right-click opens CreateControlMenu instead of the toolkit's own menu.
void Dialog::OfferControlMenu(int controlId) {
    QWidget* control = GetDlgItem(controlId);
    // The insertion doubles as the test for a first call: a second connection would open the menu
    // twice for one click.
    if (control == nullptr || !m_controlsWithMenu.insert(controlId).second) return;
    control->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports the position in its viewport.
    auto* area = qobject_cast<QAbstractScrollArea*>(control);
    QWidget* origin = area != nullptr ? area->viewport() : control;
    connect(control, &QWidget::customContextMenuRequested, this, [this, controlId, origin](const QPoint& at) {
        // The temporary that owns the menu lives to the end of this statement, so the menu exists
        // until exec() returns.
        CreateControlMenu(controlId)->exec(origin->mapToGlobal(at));
    });
}

std::unique_ptr<QMenu> Dialog::CreateControlMenu(int controlId) {
    QWidget* control = GetDlgItem(controlId);
    std::unique_ptr<QMenu> menu;
    // Edits start from Qt's standard menu, so copy, paste and the like stay available above the
    // added items.
    if (auto* plain = qobject_cast<QPlainTextEdit*>(control)) {
        menu.reset(plain->createStandardContextMenu());
    } else if (auto* line = qobject_cast<QLineEdit*>(control)) {
        menu.reset(line->createStandardContextMenu());
    } else {
        menu = std::make_unique<QMenu>(this);
    }
    if (const auto found = m_controlMenus.find(controlId); found != m_controlMenus.end()) {
        menu->addSeparator();
        for (const auto& [id, text] : found->second) {
            // These items act like buttons and go through DispatchCommand, whereas the field
            // submenu below calls OnSysCommand directly.
            connect(menu->addAction(text), &QAction::triggered, this,
                    [this, commandId = id] { DispatchCommand(commandId); });
        }
    }
    if (!m_fieldSubmenu.empty() && IsEdit(control)) {
        menu->addSeparator();
        QMenu* submenu = menu->addMenu(m_fieldSubmenuTitle);
        for (const auto& [id, text] : m_fieldSubmenu) AddSysCommandAction(*submenu, id, text);
    }
    return menu;
}

void Dialog::AddSysCommandAction(QMenu& menu, int commandId, const QString& text) {
    QAction* action = menu.addAction(text);
    // The state is asked when the menu is built, so a menu made for each click shows the current
    // one.
    action->setEnabled(IsMenuCommandEnabled(commandId));
    connect(action, &QAction::triggered, this, [this, commandId] { OnSysCommand(commandId); });
}

Dialog::Control* Dialog::ControlOf(QObject* watched) {
    const auto found = m_watched.find(watched);
    return found == m_watched.end() ? nullptr : &m_controlList[found->second];
}

void Dialog::QueryTextColor(Control& control) {
    if (m_inColorQuery) return;  // a query that repaints something must not ask again
    m_inColorQuery = true;
    const std::optional<QColor> colour = OnCtlColor(control.widget);
    m_inColorQuery = false;
    // Recorded even when the colour is unchanged or absent, so PaintedTextColor reflects the
    // latest paint.
    if (control.tmpl->id != kNoId) m_paintedColors[control.tmpl->id] = colour;
    // Setting a palette asks for another paint, which leads back here. Stopping at an equal colour
    // ends that cycle after one extra round.
    if (colour == control.appliedColor) return;
    control.appliedColor = colour;
    if (!colour) {
        control.widget->setPalette(control.defaultPalette);
        return;
    }
    // Starting from the default palette changes the text role alone and leaves nothing behind from
    // an earlier colour.
    QPalette palette = control.defaultPalette;
    palette.setColor(TextRole(control.widget), *colour);
    control.widget->setPalette(palette);
}

bool Dialog::eventFilter(QObject* watched, QEvent* event) {
    // The filter runs before the control sees the event, so the colour is in place when it draws.
    // The event is passed on, as the control still has to paint itself.
    if (event->type() == QEvent::Paint) {
        if (Control* control = ControlOf(watched)) QueryTextColor(*control);
    } else if (event->type() == QEvent::KeyPress) {
        if (auto* widget = qobject_cast<QWidget*>(watched);
            widget != nullptr && ControlOf(watched) != nullptr) {
            if (HandleKey(widget, *static_cast<QKeyEvent*>(event))) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int Dialog::DefaultCommand() const {
    // The first enabled default button with an id answers Enter; if there is none, or it is
    // disabled, the command is IDOK.
    for (const Control& control : m_controlList) {
        if (control.tmpl->kind == ControlKind::PushButton && (control.tmpl->styles & kDefaultButton) != 0 &&
            control.tmpl->id != kNoId && control.widget->isEnabled()) {
            return control.tmpl->id;
        }
    }
    return IDOK;
}

// Enter, Esc and F1 as the dialog manager treats them; true when the key was taken.
bool Dialog::HandleKey(QWidget* focus, const QKeyEvent& event) {
    const int key = event.key();
    if (IsEnterKey(key)) {
        // This comes before the lookup in m_enterKeys, so a handler mapped to a multi-line edit is
        // not called by Enter.
        if (qobject_cast<QPlainTextEdit*>(focus) != nullptr) return false;  // a new line
        if (const Control* control = ControlOf(focus)) {
            if (const auto own = m_enterKeys.find(control->tmpl->id); own != m_enterKeys.end()) {
                own->second();
                return true;
            }
        }
        if (auto* button = qobject_cast<QPushButton*>(focus)) {
            // click() does nothing on a disabled button, yet the key still counts as taken.
            button->click();
        } else {
            DispatchCommand(DefaultCommand());
        }
        return true;
    }
    if (key == Qt::Key_Escape) {
        DispatchCommand(IDCANCEL);
        return true;
    }
    if (key == Qt::Key_F1) {
        DispatchCommand(kHelpCommand);
        return true;
    }
    return false;
}

void Dialog::keyPressEvent(QKeyEvent* event) {
    // Keys that no control's filter took arrive here. focusWidget() may be null, in which case
    // Enter runs the default command.
    if (HandleKey(focusWidget(), *event)) return;
    QWidget::keyPressEvent(event);  // not QDialog's: it would close on its own
}

void Dialog::closeEvent(QCloseEvent* event) {
    if (m_ending || !m_open) {
        event->accept();
        return;
    }
    // The close is refused and turned into a command, so an overridden OnCancel can keep the
    // dialog open. If it does end, EndDialog hides the window itself.
    event->ignore();
    DispatchCommand(IDCANCEL);
}

void Dialog::contextMenuEvent(QContextMenuEvent* event) {
    if (m_windowMenu.empty()) {
        event->ignore();
        return;
    }
    QMenu menu(this);
    for (std::size_t k = 0; k < m_windowMenu.size(); ++k) {
        // MenuGroup::New marks the first item of a group, hence the separator before it.
        if (m_windowMenuGroups[k] == MenuGroup::New) menu.addSeparator();
        AddSysCommandAction(menu, m_windowMenu[k].first, m_windowMenu[k].second);
    }
    menu.exec(event->globalPos());
}

void Dialog::ShowWindowMenuInSystemMenu() {
    if (m_windowMenu.empty()) return;
    std::vector<SystemMenuItem> items;
    items.reserve(m_windowMenu.size());
    for (std::size_t k = 0; k < m_windowMenu.size(); ++k) {
        const int commandId = m_windowMenu[k].first;
        // Enabled states are asked anew for the whole list on each call, which happens after the
        // first show and whenever nativeEvent reports the menu opening.
        items.push_back({commandId, m_windowMenu[k].second.toStdString(),
                         m_windowMenuGroups[k] == MenuGroup::New, IsMenuCommandEnabled(commandId)});
    }
    ShowInSystemMenu(static_cast<std::uintptr_t>(winId()), items);
}

// Lets nativeEvent take only ids added by AppendWindowMenuItem and leave other system commands to
// Qt.
bool Dialog::IsWindowMenuCommand(int commandId) const {
    return std::any_of(m_windowMenu.begin(), m_windowMenu.end(),
                       [commandId](const auto& item) { return item.first == commandId; });
}

bool Dialog::nativeEvent(const QByteArray& eventType, void* message, qintptr* result) {
    const SystemMenuMessage read = ReadSystemMenuMessage(
        std::string_view(eventType.constData(), static_cast<std::size_t>(eventType.size())), message);
    if (read.opening) ShowWindowMenuInSystemMenu();
    // A disabled item's command is not run even if its message arrives; it is handed to QDialog
    // like any foreign one.
    if (read.command && IsWindowMenuCommand(*read.command) && IsMenuCommandEnabled(*read.command)) {
        OnSysCommand(*read.command);
        *result = 0;
        return true;
    }
    return QDialog::nativeEvent(eventType, message, result);
}

void Dialog::reject() {
    // The base version is not called, because it would close the dialog without asking OnCancel.
    // Once the dialog has ended the call has no effect.
    if (m_open) DispatchCommand(IDCANCEL);
}

void Dialog::accept() {
    // Goes through IDOK, so the fields are validated before an unmapped OnOK ends the dialog.
    if (m_open) DispatchCommand(IDOK);
}

}  // namespace dk
