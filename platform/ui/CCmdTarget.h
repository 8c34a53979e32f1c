#pragma once
// A receiver of command ids. Each target has a message map, filled in its
// constructors, that binds ids to command and update handlers; OnCmdMsg
// offers an id to the map and then to the targets this one routes to.
#include "platform/ui/CCmdUI.h"

#include <functional>
#include <vector>

// What is offered to a target along the route.
enum class CmdMsg {
    Execute,     // run the command handler
    Update,      // run the update handler with a CCmdUI
    FindHandler, // only say whether a command handler exists
};

class CMessageMap {
public:
    // Later entries win over earlier ones for the same id, so a derived class,
    // whose constructor runs after its base's, overrides the base's binding.
    template <class T>
    CMessageMap& OnCommand(unsigned id, T* target, void (T::*handler)())
    {
        return Add(id, id, [target, handler](unsigned) { (target->*handler)(); }, nullptr);
    }
    template <class T>
    CMessageMap& OnCommandRange(unsigned first, unsigned last, T* target, void (T::*handler)(unsigned))
    {
        return Add(first, last, [target, handler](unsigned id) { (target->*handler)(id); }, nullptr);
    }
    template <class T>
    CMessageMap& OnUpdateCommand(unsigned id, T* target, void (T::*handler)(CCmdUI*))
    {
        return OnUpdateCommandRange(id, id, target, handler);
    }
    template <class T>
    CMessageMap& OnUpdateCommandRange(unsigned first, unsigned last, T* target, void (T::*handler)(CCmdUI*))
    {
        return Add(first, last, nullptr, [target, handler](CCmdUI* ui) { (target->*handler)(ui); });
    }
    // Free-form bindings, for tests and small adaptors.
    CMessageMap& OnCommand(unsigned id, std::function<void()> handler);
    CMessageMap& OnUpdateCommand(unsigned id, std::function<void(CCmdUI*)> handler);

    // Runs the matching handler; false when the map has none for this message.
    bool Dispatch(unsigned id, CmdMsg msg, CCmdUI* pCmdUI) const;

private:
    struct Entry {
        unsigned first;
        unsigned last;
        std::function<void(unsigned)> onCommand; // empty for an update entry
        std::function<void(CCmdUI*)> onUpdate;   // empty for a command entry
    };
    CMessageMap& Add(unsigned first, unsigned last, std::function<void(unsigned)> onCommand,
                     std::function<void(CCmdUI*)> onUpdate);

    std::vector<Entry> m_entries;
};

class CCmdTarget {
public:
    CCmdTarget() = default;
    CCmdTarget(const CCmdTarget&) = delete;
    CCmdTarget& operator=(const CCmdTarget&) = delete;
    virtual ~CCmdTarget() = default;

    // Offers the id to this target's own map; routing targets override it to
    // pass the id on. True once a handler took it.
    virtual bool OnCmdMsg(unsigned id, CmdMsg msg, CCmdUI* pCmdUI);

protected:
    CMessageMap& MessageMap() { return m_messageMap; }

private:
    CMessageMap m_messageMap;
};
