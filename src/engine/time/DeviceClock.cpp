/*
 * Tells the time as a fixed boot time plus the time since boot, so setting the system clock has no
 * effect while this object lives. The boot time is found once, in the constructor, and kept in a
 * note together with the boot's id and a ceiling. A read that passes the ceiling notes a higher
 * one before it returns, and the destructor pulls the ceiling back to the present.
 */
#include "engine/time/DeviceClock.h"

#include "engine/core/Log.h"
#include "engine/storage/StoreFile.h"

#include <algorithm>
#include <ctime>
#include <fstream>
#include <sstream>

namespace Engine {
namespace {

constexpr std::string_view NoteKey = "clock";

/// The ceiling is noted this far ahead, so that even a power cut cannot lose a time that was told, at the price of one
/// write in so long.
constexpr TimeSpan Headroom(5 * TimeSpan::TicksPerMinute);

struct Note {
    DateTime bootTime;
    DateTime ceiling;
    std::string bootId;
};

std::optional<Note> ReadNote(StoreFile& file) {
    const std::optional<StoredValue> stored = file.Read(Shelf::Engine, NoteKey);
    if (!stored) {
        return std::nullopt;
    }
    const auto* text = std::get_if<std::string>(&*stored);
    std::string bootTime;
    std::string ceiling;
    std::string bootId;
    // A value that is no string, or has too few words, leaves a time empty, which then fails to
    // parse. The boot id may be missing.
    std::istringstream(text ? *text : "") >> bootTime >> ceiling >> bootId;
    const std::optional<DateTime> times[] = {DateTime::ParseIso8601(bootTime), DateTime::ParseIso8601(ceiling)};
    if (!times[0] || !times[1]) {
        Fail("{}: the clock's note is unreadable", file.Path());
    }
    return Note{*times[0], *times[1], bootId};
}

TimeSpan SinceBoot() {
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return TimeSpan(time.tv_sec * TimeSpan::TicksPerSecond + time.tv_nsec / 100);
}

} // namespace

ClockSources ClockSources::OfThisMachine() {
    std::string bootId;
    std::ifstream("/proc/sys/kernel/random/boot_id") >> bootId;
    return {&DateTime::SystemNow, &SinceBoot, bootId};
}

DeviceClock::DeviceClock(ClockSources sources) : m_File(StoreFile::Get()), m_Sources(std::move(sources)) {
    // The order matters: the note is read from the opened file, and the boot time found goes into
    // the new note.
    m_File.Open();
    m_BootTime = FindBootTime();
    NoteCeiling(m_BootTime + m_Sources.sinceBoot() + Headroom);
}

DeviceClock::~DeviceClock() {
    // Drops the headroom, or the next boot could start up to five minutes ahead.
    NoteCeiling(m_BootTime + m_Sources.sinceBoot());
}

DateTime DeviceClock::Read() {
    const DateTime now = m_BootTime + m_Sources.sinceBoot();
    if (now > m_Ceiling) {
        NoteCeiling(now + Headroom);
    }
    return now;
}

DateTime DeviceClock::FindBootTime() const {
    std::optional<Note> note;
    try {
        note = ReadNote(m_File);
    } catch (const Error& error) {
        Log::Error("the clock starts from the system time: {}", error.what());
    }
    // An empty id proves nothing, so two empty ones do not count as the same boot.
    if (note && !note->bootId.empty() && note->bootId == m_Sources.bootId) {
        return note->bootTime;
    }
    // With a system time of 09:00, a ceiling of 12:05 and 10 minutes since boot, the boot time
    // becomes 11:55 and the clock starts at 12:05.
    return std::max(m_Sources.systemTime(), note ? note->ceiling : DateTime()) - m_Sources.sinceBoot();
}

void DeviceClock::NoteCeiling(DateTime ceiling) {
    // Set even when the write fails, so the next try comes once this ceiling is passed and not on
    // every read.
    m_Ceiling = ceiling;
    try {
        m_File.Write(Shelf::Engine, NoteKey,
                     fmt::format("{} {} {}", m_BootTime.ToIso8601(), ceiling.ToIso8601(), m_Sources.bootId));
    } catch (const Error& error) {
        Log::Error("the clock could not note the time: {}", error.what());
    }
}

} // namespace Engine
