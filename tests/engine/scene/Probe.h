/*
 * Records the life of test objects as a list of "Object.callback" texts and lets a test run code
 * at one of those moments. Probes reach the trace through a shared script, which points at the
 * vector inside the running fixture. The fixture therefore has to outlive the callbacks of its
 * probes, and its destructor sees to that.
 */
#pragma once

#include "support/EngineTest.h"

#include <functional>
#include <map>

/// What the probes have noted, as "Object.callback", and what they shall do at such a moment.
struct ProbeScript : Engine::Facility<ProbeScript> {
    std::vector<std::string>* trace = nullptr;
    std::map<std::string, std::function<void(Engine::Object&)>> at;
};

class Probe : public Engine::Component {
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationQuit() override { Note("quit"); }

    void Note(const std::string& callback) {
        ProbeScript& script = ProbeScript::Get();
        // The moment is noted before its action runs, so callbacks set off by the action stand
        // after it in the trace.
        const std::string moment = script.trace->emplace_back(GetObject().Name() + '.' + callback);
        if (const auto action = script.at.find(moment); action != script.at.end()) {
            action->second(GetObject());
        }
    }
};

class HostProbe : public Probe {
public:
    static void Describe(Engine::Schema<HostProbe>& schema) { schema.Host(); }
};

class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        Register<Probe, HostProbe>();
        ProbeScript::Get().trace = &m_Trace;
    }

    // Quitting still calls back into probes. The actions go first because they may refer to locals
    // of a test body that has ended, and Quit runs in here because m_Trace, which those callbacks
    // write to, is destroyed right after this body.
    ~ProbeTest() override {
        if (ProbeScript* script = ProbeScript::Existing()) {
            script->at.clear();
        }
        Quit();
    }

    static void At(const std::string& moment, std::function<void(Engine::Object&)> action) {
        // A second action for the same moment replaces the first.
        ProbeScript::Get().at[moment] = std::move(action);
    }

    static Engine::Object& MakeProbe(std::string name, Engine::Object* parent = nullptr) {
        return Engine::Object::Create(std::move(name), parent).AddComponent<Probe>().GetObject();
    }

    /// What was noted since the last call, joined by blanks.
    std::string TakeTrace() {
        std::string joined;
        // The exchange empties m_Trace in place, so the pointer held by the script stays valid.
        for (const std::string& moment : std::exchange(m_Trace, {})) {
            joined += (joined.empty() ? "" : " ") + moment;
        }
        return joined;
    }

private:
    std::vector<std::string> m_Trace;
};
