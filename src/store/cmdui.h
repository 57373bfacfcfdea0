// The enable state of one command (menu item, toolbar button), as an enable rule sets it.
#pragma once

class CCmdUI
{
public:
    explicit CCmdUI(int nID) : m_nID(nID) {}
    virtual ~CCmdUI() = default;

    virtual void Enable(bool bOn = true) { m_bEnabled = bOn; }
    virtual void SetCheck(int nCheck = 1) { m_nCheck = nCheck; }

    int m_nID;
    bool m_bEnabled = true;
    int m_nCheck = -1; // -1: the rule did not set a check mark
};
