#pragma once

// Counts nested calls in which the grid's editor itself writes cells: the grid then does not take
// the writes for the owner's.
class BusyScope {
public:
    explicit BusyScope(int& counter) : m_counter(counter) { ++m_counter; }
    ~BusyScope() { --m_counter; }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    int& m_counter;
};
