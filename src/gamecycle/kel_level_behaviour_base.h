#pragma once
// The base of a playable level. The level cycle controller creates it from its template, calls
// Initialize() at once, StartLevel() when the level asks to start, and DoBeforeDispose() just
// before destroying it. The level ends itself through Complete().
//
// A derived level overrides Initialize() to set itself up and calls the base as its last step
// (that raises Initialized); it overrides StartLevel() and calls the base (that raises Started).
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace engine {
template <class T>
class FieldList;
}  // namespace engine

namespace vantaro {

class KelLevelBehaviourBase : public engine::Component {
 public:
  engine::Event<> Initialized;
  engine::Event<> Started;
  engine::Event<bool> Completed;  // isSuccess: true for a won level

  // Designer field: the sky this level uses, a record of Records/Skies/ by name (sky_material.h);
  // empty keeps the scene's sky.
  std::string _skybox;

  // A registered level lists these among its own fields (engine/assets/field_list.h).
  template <class Self>
  static void Describe(engine::FieldList<Self>& fields) {
    fields.Add("_skybox", &KelLevelBehaviourBase::_skybox);
  }

  bool isInitialized() const { return _isInitialized; }
  // Why Initialize() stopped short, when it did (empty otherwise).
  const std::string& InitializationProblem() const { return _initializationProblem; }
  // Setting true raises Initialized (every time it is set true).
  void SetIsInitialized(bool value);

  virtual void Initialize();
  virtual void StartLevel();
  bool HasStarted() const { return _hasStarted; }
  virtual void DoBeforeDispose() {}

  // Raises Completed, the first time only: a level ends once, and a second call (a panel
  // button pressed twice) must not store a second level-up or load two levels.
  void Complete(bool isSuccess);
  bool IsCompleted() const { return _isCompleted; }

 protected:
  KelLevelBehaviourBase() = default;
  // For a derived Initialize() that cannot go on: logs the problem as an error and keeps it
  // for the level cycle, which then disposes of the level.
  void FailInitialization(std::string problem);

 private:
  bool _isInitialized = false;
  bool _hasStarted = false;
  bool _isCompleted = false;
  std::string _initializationProblem;
};

}  // namespace vantaro
