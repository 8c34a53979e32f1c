/*
 * Binds command id ranges to handlers and offers a message to the entries of one map; a target's
 * OnCmdMsg asks only its own map here, and routing subclasses override it to add further stops.
 */
#include "platform/ui/CCmdTarget.h"

CMessageMap& CMessageMap::OnCommand(unsigned id, std::function<void()> handler)
{
    return Add(id, id, [handler = std::move(handler)](unsigned) { handler(); }, nullptr);
}

CMessageMap& CMessageMap::OnUpdateCommand(unsigned id, std::function<void(CCmdUI*)> handler)
{
    return Add(id, id, nullptr, std::move(handler));
}

CMessageMap& CMessageMap::Add(unsigned first, unsigned last, std::function<void(unsigned)> onCommand,
                              std::function<void(CCmdUI*)> onUpdate)
{
    m_entries.push_back(Entry{first, last, std::move(onCommand), std::move(onUpdate)});
    return *this;
}

bool CMessageMap::Dispatch(unsigned id, CmdMsg msg, CCmdUI* pCmdUI) const
{
    // Walking from the back makes later entries win: a range bound after a single-id entry shadows
    // it for the ids they share.
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it) {
        const Entry& entry = *it;
        if (id < entry.first || id > entry.last)
            continue;
        // A handler may destroy the target that owns this map (closing a
        // document does): call a copy, never the entry itself.
        if (msg == CmdMsg::Update) {
            if (!entry.onUpdate)
                continue;
            auto handler = entry.onUpdate;
            handler(pCmdUI);
            return true;
        }
        // Update-only entries are skipped for Execute and FindHandler, so an earlier command entry
        // for the same id can still answer.
        if (!entry.onCommand)
            continue;
        if (msg == CmdMsg::Execute) {
            auto handler = entry.onCommand;
            handler(id);
        }
        // FindHandler also ends here with true, having called nothing.
        return true;
    }
    return false;
}

bool CCmdTarget::OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI)
{
    return m_messageMap.Dispatch(id, msg, pCmdUI);
}
