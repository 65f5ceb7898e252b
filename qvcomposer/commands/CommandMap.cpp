/*
 * Maps command ids to handlers with optional enable checks; Execute consults IsEnabled before it
 * runs a handler.
 */
#include "commands/CommandMap.h"

void CCommandMap::Add(int id, Handler handler, Enabler enabled) {
    m_entries[id] = Entry{std::move(handler), std::move(enabled)};
}

void CCommandMap::Remove(int id) {
    m_entries.erase(id);
}

bool CCommandMap::Has(int id) const {
    return m_entries.count(id) != 0;
}

// An unknown id counts as enabled here, which is why Execute tests for a missing entry separately.
bool CCommandMap::IsEnabled(int id) const {
    const auto it = m_entries.find(id);
    return it == m_entries.end() || !it->second.enabled || it->second.enabled();
}

bool CCommandMap::Execute(int id) const {
    const auto it = m_entries.find(id);
    if (it == m_entries.end() || !IsEnabled(id)) return false;
    // A copy: the handler may replace itself or end the map's owner's step.
    const Handler handler = it->second.handler;
    if (handler) handler();
    return true;
}
