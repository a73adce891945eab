#pragma once
// One ad format between the ad controller and the network adapter: it turns the adapter's
// callbacks for its format into a few events screens can follow, and can be switched on
// (which loads an ad) and off. Made by Create, which runs the controller's start-up and
// subscribes it to the adapter once it is fully built:
//
//   auto banner = KelAdTypeControllerBase::Create<KelAdBannerController>(adapter);
//
// The adapter must outlive the controller (the ad controller owns both).
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "src/packages/ad/kel_ad_adapter_base.h"

namespace vantaro {

class KelAdTypeControllerBase {
 public:
  enum class AdTypeControllerState { Active = 0, Inactive = 1 };

  template <class T, class... Args>
  static std::unique_ptr<T> Create(KelAdAdapterBase& adapter, Args&&... args) {
    std::unique_ptr<T> controller(new T(adapter, std::forward<Args>(args)...));
    controller->Initialize();
    controller->SubscribeToAdapter();
    return controller;
  }

  virtual ~KelAdTypeControllerBase();
  KelAdTypeControllerBase(const KelAdTypeControllerBase&) = delete;
  KelAdTypeControllerBase& operator=(const KelAdTypeControllerBase&) = delete;

  engine::Event<> AdLoaded;
  engine::Event<> AdStarted;
  engine::Event<> AdFinished;
  engine::Event<AdStatus> AdStatusChanged;

  // Active (the zero value) until the first switch.
  AdTypeControllerState CurrentState() const { return _currentState; }

  virtual void LoadAd() = 0;
  virtual void StartAd() = 0;
  // Releases the format in the adapter.
  virtual void DisposeController() = 0;
  // Sets the state, then runs what the state table gives it (Active loads an ad).
  virtual void SwitchState(AdTypeControllerState newState);

 protected:
  explicit KelAdTypeControllerBase(KelAdAdapterBase& adapter) : AdAdapter(adapter) {}

  // Builds the state table.
  virtual void Initialize();
  virtual void SubscribeToAdapter() = 0;
  // Drops every subscription made with Listen.
  virtual void UnSubscribeFromAdapter();
  virtual void OnAdStarted() { AdStarted.Raise(); }
  virtual void OnAdFinished() { AdFinished.Raise(); }
  void OnAdLoaded() { AdLoaded.Raise(); }
  void OnAdStatusChanged(AdStatus status) { AdStatusChanged.Raise(status); }

  // Subscribes to one of the adapter's events until UnSubscribeFromAdapter.
  template <class... Args, class Handler>
  void Listen(engine::Event<Args...>& event, Handler handler) {
    const engine::SubscriptionId id = event.Subscribe(std::move(handler));
    _unsubscribers.push_back([&event, id] { event.UnSubscribe(id); });
  }
  // The four events every format has: loaded, started, finished, status.
  void ListenToFormat(engine::Event<>& loaded, engine::Event<>& started, engine::Event<>& finished,
                      engine::Event<AdStatus>& status);

  KelAdAdapterBase& AdAdapter;

 private:
  AdTypeControllerState _currentState = AdTypeControllerState::Active;
  std::map<AdTypeControllerState, std::function<void()>> _stateSwitchActions;
  std::vector<std::function<void()>> _unsubscribers;
};

}  // namespace vantaro
