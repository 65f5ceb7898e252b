#pragma once

#include <functional>
#include <map>

// The command handlers of one stop on the command route (a view, the
// document or the frame). A feature adds its handlers here; the frame asks
// each stop in turn.
class CCommandMap {
public:
    using Handler = std::function<void()>;
    using Enabler = std::function<bool()>;

    // Adds or replaces the handler of `id`; without an enabler it is always enabled.
    void Add(int id, Handler handler, Enabler enabled = {});
    void Remove(int id);
    bool Has(int id) const;
    // True when there is no handler or its enabler allows it.
    bool IsEnabled(int id) const;
    // Runs the handler when there is one and it is enabled; true when it ran.
    bool Execute(int id) const;

private:
    struct Entry {
        Handler handler;
        Enabler enabled;
    };
    std::map<int, Entry> m_entries;
};
