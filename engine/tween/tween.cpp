/*
 * Backs the tween handles: new cores go to the current runtime's manager, and weak handles are
 * turned back into raw pointers while their tween is alive. Sequence-building calls resolve their
 * handle through OpenSequence, so parts, gaps and callbacks have to be added before the sequence
 * plays or is nested. Append and Join just pick a start time, and Place does the insertion for
 * them and for Insert. On an ended sequence these calls do nothing and log nothing.
 */
#include "engine/tween/tween.h"

#include <string>

#include "engine/core/log.h"
#include "engine/tween/sequence_core.h"
#include "engine/tween/tween_manager.h"

namespace engine {
namespace tween_detail {

std::weak_ptr<TweenCore> Adopt(std::shared_ptr<TweenCore> core) {
  if (!Runtime::HasCurrent()) {
    Log::Error("a tween needs a running runtime");
    return {};
  }
  // Taken before the move below, which leaves `core` empty.
  std::weak_ptr<TweenCore> handle = core;
  Runtime::Current().GetService<TweenManager>().Add(std::move(core));
  return handle;
}

TweenCore* Live(const std::weak_ptr<TweenCore>& handle) {
  // The manager or a sequence owns the tween; the handle only looks.
  TweenCore* core = handle.lock().get();
  return core && core->Alive() ? core : nullptr;
}

TweenCore* LiveTopLevel(const std::weak_ptr<TweenCore>& handle, const char* what) {
  TweenCore* core = Live(handle);
  // A part that has ended gives null without the warning, because Live has already turned it away.
  if (core && core->parent) {
    Log::Warning(std::string(what) +
                 " on a tween inside a sequence is ignored: its sequence controls it");
    return nullptr;
  }
  return core;
}

void SetLoops(TweenCore& core, int loops, LoopType type) {
  // Any negative count becomes -1 and 0 becomes 1; with zero loops the span would be the bare
  // delay and the last loop's index -1.
  core.loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
  core.loopType = type;
}

}  // namespace tween_detail

namespace {
SequenceCore* OpenSequence(const std::weak_ptr<TweenCore>& handle, const char* what) {
  // The cast holds because a Sequence gets its core from Create, which makes a SequenceCore.
  auto* sequence = static_cast<SequenceCore*>(tween_detail::Live(handle));
  if (sequence && !sequence->IsOpen()) {
    Log::Warning(std::string(what) + " on a sequence that already plays or is nested is ignored");
    return nullptr;
  }
  return sequence;
}
}  // namespace

Sequence Sequence::Create() {
  return Sequence(tween_detail::Adopt(std::make_shared<SequenceCore>()));
}

Sequence& Sequence::Place(double at, const Tween& tween, const char* what) {
  SequenceCore* sequence = OpenSequence(_core, what);
  if (!sequence) return *this;
  std::shared_ptr<TweenCore> part = tween._core.lock();
  if (!part || !sequence->Insert(at, part)) {
    Log::Warning(std::string(what) +
                 ": only a tween that has not started and is in no sequence can be added");
  }
  return *this;
}

Sequence& Sequence::Append(const Tween& tween) {
  auto* sequence = static_cast<SequenceCore*>(Live());
  // The 0 for an ended sequence is a placeholder: Place returns before using it.
  return Place(sequence ? sequence->duration : 0, tween, "Append");
}

Sequence& Sequence::Join(const Tween& tween) {
  auto* sequence = static_cast<SequenceCore*>(Live());
  return Place(sequence ? sequence->LastStart() : 0, tween, "Join");
}

Sequence& Sequence::Insert(float at, const Tween& tween) { return Place(at, tween, "Insert"); }

Sequence& Sequence::AppendInterval(float seconds) {
  if (SequenceCore* sequence = OpenSequence(_core, "AppendInterval")) {
    // Negative seconds count as 0: at a length of 2, passing -0.5 asks for 2 and 0.5 asks for 2.5.
    sequence->ExtendTo(static_cast<double>(sequence->duration) + std::max(0.0f, seconds));
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  if (SequenceCore* sequence = OpenSequence(_core, "AppendCallback")) {
    sequence->InsertCallback(sequence->duration, std::move(callback));
  }
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
  if (SequenceCore* sequence = OpenSequence(_core, "InsertCallback")) {
    sequence->InsertCallback(at, std::move(callback));
  }
  return *this;
}

float Sequence::Duration() const {
  // Infinite when looping forever; a delay of 0.5 and three loops of 2 give 6.5.
  const TweenCore* core = Live();
  return core ? static_cast<float>(core->Span()) : 0.0f;
}

}  // namespace engine
