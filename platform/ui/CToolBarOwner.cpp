#include "platform/ui/CToolBarOwner.h"

#include "platform/ui/CMDIFrameWndEx.h"
#include "platform/ui/CMFCToolBar.h"
#include "platform/ui/CMFCToolBarComboBoxButton.h"
#include "platform/ui/CWinAppEx.h"
#include "platform/ui/SettingNumber.h"
#include "platform/ui/WindowPlacement.h"

#include <QEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <algorithm>
#include <optional>

namespace {

const QString kSection = QStringLiteral("ToolBars");
const QString kUserToolBars = QStringLiteral("UserToolBars");
const QString kLayout = QStringLiteral("Layout");
// The widest combo box a toolbar takes back, in pixels: a wider one would
// push the toolbar's other buttons off most screens (the editor's own are 50
// and 150 wide).
constexpr int kMaxComboWidth = 1000;

QString ButtonsEntry(const CMFCToolBar& bar)
{
    return QStringLiteral("Buttons-%1").arg(bar.GetControlID());
}

QString NameEntry(unsigned controlId)
{
    return QStringLiteral("Name-%1").arg(controlId);
}

QString Encode(const QString& text)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Decode(const QString& text)
{
    return QUrl::fromPercentEncoding(text.toLatin1());
}

// One button as one word: "0" for a separator, else "id,text", and for a
// combo box ",combo,style,width,selection" and its entries.
QString ButtonToken(const CMFCToolBarButton& button)
{
    if (button.IsSeparator())
        return QStringLiteral("0");
    QStringList fields{QString::number(button.m_nID), Encode(button.m_strText)};
    if (const auto* combo = dynamic_cast<const CMFCToolBarComboBoxButton*>(&button)) {
        fields << QStringLiteral("combo") << QString::number(combo->GetStyle()) << QString::number(combo->GetWidth())
               << QString::number(combo->GetCurSel());
        for (int i = 0; i < combo->GetCount(); ++i)
            fields << Encode(combo->GetItem(i));
    }
    return fields.join(u',');
}

std::unique_ptr<CMFCToolBarButton> ButtonFromToken(const QString& token)
{
    const QStringList fields = token.split(u',');
    bool ok = false;
    const unsigned id = fields[0].toUInt(&ok);
    if (!ok)
        return nullptr;
    if (id == 0)
        return std::make_unique<CMFCToolBarButton>();
    const QString text = fields.size() > 1 ? Decode(fields[1]) : QString();
    if (fields.size() <= 2)
        return std::make_unique<CMFCToolBarButton>(id, CMFCToolBar::GetCmdImage(id), text);
    if (fields.size() < 6 || fields[2] != QStringLiteral("combo"))
        return nullptr;
    bool styleOk = false, selectionOk = false;
    const unsigned style = fields[3].toUInt(&styleOk);
    const std::optional<int> width = BoundedSettingInt(fields[4], 1, kMaxComboWidth);
    const int selection = fields[5].toInt(&selectionOk);
    if (!styleOk || !width || !selectionOk)
        return nullptr;
    auto combo = std::make_unique<CMFCToolBarComboBoxButton>(id, CMFCToolBar::GetCmdImage(id), style, *width);
    combo->m_strText = text;
    // Entries beyond what the combo box holds are not read.
    for (qsizetype i = 6; i < fields.size(); ++i)
        if (combo->AddItem(Decode(fields[i])) < 0)
            break;
    combo->SelectItem(selection, false);
    return combo;
}

// Puts a floating toolbar on the screen just after its frame is next shown.
// A window manager keeps a tool window above its owner only when the owner
// was mapped first; one mapped before stays behind the frame, out of sight.
// Until then the toolbar is shown but kept off the screen, so a layout saved
// meanwhile still shows it.
// A window manager that frames the toolbar's window as it maps it may report
// the frame's place before it has moved the frame where the toolbar asked to
// be (openbox: the screen's corner, or one border width off it). The toolbar
// does not move after that, so no later report corrects it, and the layout
// would keep it where it never stood. The first place reported once the
// toolbar is on the screen is therefore checked: any other place than where
// it was put has it put there again, and what the window manager then
// reports stands.
class ShowWithFrame : public QObject {
public:
    ShowWithFrame(QToolBar& bar, QWidget& frame) : QObject(&bar), m_bar(bar)
    {
        SetOnScreen(false);
        frame.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The frame is mapped right after its show event is sent: the
        // toolbar is mapped from the event loop, after it.
        if (watched != &m_bar && event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            QTimer::singleShot(0, this, [this] {
                SetOnScreen(true);
                m_place = m_bar.pos();
                m_bar.installEventFilter(this);
            });
        } else if (watched == &m_bar && event->type() == QEvent::Move) {
            // A move of the program's own (a drag by the handle) ends the
            // watch as well.
            m_bar.removeEventFilter(this);
            if (event->spontaneous() && m_bar.pos() != m_place)
                m_bar.move(m_place);
            deleteLater();
        }
        return false;
    }

private:
    void SetOnScreen(bool onScreen)
    {
        m_bar.hide();
        m_bar.setAttribute(Qt::WA_DontShowOnScreen, !onScreen);
        m_bar.show();
    }

    QToolBar& m_bar; // this filter's parent
    QPoint m_place;  // where the toolbar was put on the screen
};

} // namespace

CMFCToolBar* CToolBarOwner::OnToolbarCreateNew(const QString& name)
{
    for (int index = 0; index < kMaxUserToolBars; ++index)
        if (!m_userToolBars[static_cast<std::size_t>(index)])
            return MakeUserToolBar(index, name);
    return nullptr;
}

CMFCToolBar* CToolBarOwner::MakeUserToolBar(int index, const QString& name)
{
    auto* bar = new CMFCToolBar;
    bar->CreateEx(&m_frame, AFX_IDW_USER_TOOLBAR_FIRST + static_cast<unsigned>(index));
    // A user toolbar takes the sizes of the frame's first customizable one,
    // whose buttons it is likely to hold.
    for (const CMFCToolBar* other : GetCustomizableToolBars())
        if (other != bar && other->GetButtonSize().isValid()) {
            bar->SetSizes(other->GetButtonSize(), other->iconSize());
            break;
        }
    bar->setWindowTitle(name);
    m_frame.addToolBar(Qt::TopToolBarArea, bar);
    m_userToolBars[static_cast<std::size_t>(index)] = bar;
    return bar;
}

CMFCToolBar* CToolBarOwner::GetUserToolBarByIndex(int index) const
{
    return index >= 0 && index < kMaxUserToolBars ? m_userToolBars[static_cast<std::size_t>(index)] : nullptr;
}

bool CToolBarOwner::IsUserToolBar(const CMFCToolBar* bar) const
{
    return bar && std::ranges::find(m_userToolBars, bar) != m_userToolBars.end();
}

bool CToolBarOwner::DeleteToolBar(CMFCToolBar* bar)
{
    auto found = std::ranges::find(m_userToolBars, bar);
    if (!bar || found == m_userToolBars.end())
        return false;
    *found = nullptr;
    m_frame.removeToolBar(bar);
    delete bar;
    return true;
}

std::vector<CMFCToolBar*> CToolBarOwner::GetCustomizableToolBars() const
{
    std::vector<CMFCToolBar*> bars;
    for (CMFCToolBar* bar : CMFCToolBar::GetAllToolbars())
        if (bar->GetOwner() == &m_frame && !bar->IsLocked())
            bars.push_back(bar);
    return bars;
}

void CToolBarOwner::SaveToolBarState() const
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    QStringList userIds;
    for (const CMFCToolBar* bar : m_userToolBars)
        if (bar) {
            userIds << QString::number(bar->GetControlID());
            app->WriteProfileString(kSection, NameEntry(bar->GetControlID()), bar->windowTitle());
        }
    app->WriteProfileString(kSection, kUserToolBars, userIds.join(u' '));
    for (const CMFCToolBar* bar : GetCustomizableToolBars()) {
        QStringList tokens;
        for (int i = 0; i < bar->GetCount(); ++i)
            tokens << ButtonToken(*bar->GetButton(i));
        app->WriteProfileString(kSection, ButtonsEntry(*bar), tokens.join(u' '));
    }
    app->WriteProfileString(kSection, kLayout, QString::fromLatin1(m_frame.saveState().toBase64()));
    app->SaveProfile();
}

void CToolBarOwner::LoadToolBarState()
{
    CWinAppEx* app = AfxGetApp();
    if (!app)
        return;
    // Lists longer than what they stand for (ten user toolbars, a full
    // toolbar) are damaged: only their first entries are read. Of the user
    // toolbars' list, only the ids that name one count, so damaged entries
    // ahead of good ones cost no toolbar.
    const QString userIds = app->GetProfileString(kSection, kUserToolBars);
    constexpr int firstId = AFX_IDW_USER_TOOLBAR_FIRST;
    int idsRead = 0;
    for (const QStringView text : QStringView(userIds).tokenize(u' ', Qt::SkipEmptyParts)) {
        const std::optional<int> id = BoundedSettingInt(text.toString(), firstId, firstId + kMaxUserToolBars - 1);
        if (!id)
            continue;
        if (idsRead++ == kMaxUserToolBars)
            break;
        if (!GetUserToolBarByIndex(*id - firstId))
            MakeUserToolBar(*id - firstId, app->GetProfileString(kSection, NameEntry(static_cast<unsigned>(*id))));
    }
    for (CMFCToolBar* bar : GetCustomizableToolBars()) {
        const QString saved = app->GetProfileString(kSection, ButtonsEntry(*bar), QStringLiteral("-"));
        if (saved == QStringLiteral("-"))
            continue; // never saved: the toolbar keeps its resource's buttons
        std::vector<std::unique_ptr<CMFCToolBarButton>> buttons;
        for (const QStringView token : QStringView(saved).tokenize(u' ', Qt::SkipEmptyParts)) {
            if (buttons.size() == static_cast<std::size_t>(CMFCToolBar::kMaxButtons))
                break;
            if (auto button = ButtonFromToken(token.toString()))
                buttons.push_back(std::move(button));
        }
        bar->SetButtons(std::move(buttons));
    }
    const QByteArray layout = QByteArray::fromBase64(app->GetProfileString(kSection, kLayout).toLatin1());
    if (layout.isEmpty() || !m_frame.restoreState(layout))
        return;
    // A toolbar floated on a screen since unplugged, or placed by a damaged
    // layout, comes back inside a screen, and above the frame.
    for (QToolBar* bar : m_frame.findChildren<QToolBar*>()) {
        if (!bar->isFloating())
            continue;
        MoveOnScreen(*bar, bar->frameGeometry(), bar->frameGeometry().center());
        if (bar->isVisible() && !m_frame.isVisible())
            new ShowWithFrame(*bar, m_frame);
    }
}
