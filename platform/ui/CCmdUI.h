#pragma once
// What an update handler says about one command: enabled, checked. The
// framework reads it back and applies it to every menu item, button and key
// bound to the command.

class CCmdUI {
public:
    explicit CCmdUI(unsigned id) : m_nID(id) {}
    virtual ~CCmdUI() = default;

    void Enable(bool on = true) { m_enabled = on; }
    // 0 unchecked, 1 checked.
    void SetCheck(int check = 1)
    {
        m_check = check;
        m_checkSet = true;
    }
    void SetRadio(bool on = true) { SetCheck(on ? 1 : 0); }

    bool IsEnabled() const { return m_enabled; }
    int GetCheck() const { return m_check; }
    // False when no handler spoke of the check mark: the item keeps its own.
    bool IsCheckSet() const { return m_checkSet; }

    const unsigned m_nID;

private:
    bool m_enabled = true;
    int m_check = 0;
    bool m_checkSet = false;
};
