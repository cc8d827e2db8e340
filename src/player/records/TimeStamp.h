#pragma once

#include "engine/time/DateTime.h"

#include <string>
#include <utility>

namespace Engine {
class Json;
}

/// A moment that a record keeps, in the text that the save stores (docs/SAVE.md). An empty one was never stamped.
/// "Now" is always the trusted clock's.
class TimeStamp {
public:
    static TimeStamp Now();
    static TimeStamp In(double seconds);

    /// For a stamp that a save brings, which may hold anything. One that is no time, or that lies more than a year (365
    /// days) ahead of now, where no error of the clock and no change of the tables puts it, counts as now and is
    /// stamped so, with a warning that gives its place and its text. An empty one stays empty, and any other is kept as
    /// it stands, however far ahead: its record's own rules wait for it.
    static TimeStamp FromSave(const Engine::Json& json);

    TimeStamp() = default;
    explicit TimeStamp(Engine::DateTime time);
    explicit TimeStamp(std::string text) : m_Text(std::move(text)) {}

    const std::string& Text() const { return m_Text; }
    bool IsEmpty() const { return m_Text.empty(); }

    /// Stamps an empty one with now first. An unreadable one reads as now.
    Engine::DateTime Read();

    /// The time since then; negative while it is still ahead. Stamps as `Read` does.
    Engine::TimeSpan Elapsed();

    void Shift(Engine::TimeSpan span);

    bool operator==(const TimeStamp&) const = default;

private:
    std::string m_Text;
};
