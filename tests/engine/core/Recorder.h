/*
 * Turns life-cycle calls into text entries of the form tag:hook in a journal that the test owns,
 * so components sharing one journal show their relative order. Start and Update append their entry
 * before running an optional callback, so whatever the callback adds comes after it.
 */
#pragma once
// A component that writes each life-cycle call it receives into a shared journal.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace enginetest {

using Journal = std::vector<std::string>;

class Recorder : public engine::Component {
  public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;
    std::function<void()> onStart;

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override {
        Note("Start");
        if (onStart) onStart();
    }
    void Update() override {
        Note("Update");
        if (onUpdate) onUpdate();
    }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

  private:
    void Note(const char* hook) { journal_.push_back(tag_ + ":" + hook); }
    // A reference, so the journal must outlive the component.
    Journal& journal_;
    std::string tag_;
};

}  // namespace enginetest
