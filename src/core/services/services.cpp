/*
 * Holds the registry behind the service look-ups and runs its start and its end. Start-up creates
 * the registry first, then the basic objects, then the application's services, and calls their
 * second step when they are registered. Look-ups go by exact class through handles, while separate
 * shared pointers keep the services that are not components alive. The end takes things down in
 * reverse, with the registry still in place so that a service can reach others while it goes.
 */
#include "core/services/services.h"

#include <ranges>
#include <typeindex>

#include "core/frame/frame_callback_hub.h"
#include "core/game_state/game_info.h"
#include "core/game_state/network_values.h"
#include "engine/base/core/log.h"
#include "engine/base/core/type_name.h"
#include "engine/base/data/ordered_map.h"
#include "engine/scene/world.h"
#include "network/diagnostics/api_monitor.h"
#include "network/json/custom_importers.h"

namespace tarvil::inline core {
namespace {

struct Registry : Tracked {
  void OnUpdate() { updater->OnUpdate(); }
  void ApplicationOnQuitting() { networkController->Dispose(); }

  // The two maps only point at objects. Kept objects have their own map so that a plain look-up
  // does not find them, and the shared pointers below decide how long the objects without a scene
  // object live.
  OrderedMap<std::type_index, Handle<Tracked>> services;
  OrderedMap<std::type_index, Handle<Tracked>> kept;
  std::vector<std::shared_ptr<Tracked>> owned;
  std::unique_ptr<MainThreadUpdaterImpl> updater;
  std::unique_ptr<NetworkController> networkController;
};

/// Ends the registry with the world.
class RegistryLifetime final : public WorldSystem {
 public:
  ~RegistryLifetime() override { Services::Reset(); }
};

std::unique_ptr<Registry> registry;
std::function<void()> startUp;
/// Cleared by the first start-up, so that a look-up while the world ends does not begin another.
bool startsOnFirstUse = false;

/// One line, so that a start's log shows the order in which server events reach the services.
void LogRegistered() {
  std::string names;
  for (const auto& [type, service] : registry->services) {
    // A handle can be unset when its object has already been destroyed, yet its entry still counts
    // in the size logged below.
    if (!service) continue;
    const Tracked& object = *service;
    names += (names.empty() ? "" : ", ") + ShortTypeName(typeid(object));
  }
  Log::Info("Services.Init: {} registered: {}", registry->services.size(), names);
}

}  // namespace

void Services::SetStartUp(std::function<void()> createServices) {
  startUp = std::move(createServices);
  // An empty function turns the start on first use off, so a registry then begins only through an
  // explicit call or through adding something.
  startsOnFirstUse = static_cast<bool>(startUp);
}

void Services::InitServices() {
  if (registry) return;
  Log::Info("Services.Init");
  World::System<RegistryLifetime>();
  startsOnFirstUse = false;
  CustomImporters::Init();
  // Has to come before the first object is made: GetOrCreate, Add and Create call InitServices
  // themselves, and it is the existing registry that makes those nested calls return at once.
  registry = std::make_unique<Registry>();
  GetOrCreate<GameInfo>();
  // Kept and registered as well, so Get finds it. The game state above is only kept.
  Add(Handle<NetworkValues>(&GetOrCreate<NetworkValues>()));
  registry->updater = std::make_unique<MainThreadUpdaterImpl>();
  MainThreadUpdater::SetUpdater(*registry->updater);
  ApiMonitorConnector::apiMonitor = std::make_unique<ApiDebugger>();
  registry->networkController = std::make_unique<NetworkController>();

  // The network controller and the updater exist by now, so the services can use them while they
  // are being made.
  if (startUp) startUp();
  LogRegistered();

  FrameCallbackHub::AddListener({registry.get(), &Registry::OnUpdate});
  World::Current().quitting.Subscribe(registry.get(), &Registry::ApplicationOnQuitting);
  PostInitServices();
}

void Services::PostInitServices() {
  if (!registry) return;
  for (const auto& [type, service] : registry->services) {
    // Runs over the finished list, so a service can look up one that was registered after it,
    // which its constructor could not do.
    if (const auto initialised = service.As<IServiceInit>()) initialised->Init();
  }
}

void Services::Reset() {
  if (!registry) return;
  // Components go first, last registered to first, each together with its whole scene object.
  // Services that are not components are skipped here and end in the loop below.
  for (const auto& [type, service] : registry->services | std::views::reverse) {
    if (const auto component = service.As<Component>()) component->sceneObject->DestroyNow();
  }
  while (!registry->owned.empty()) {
    // Its destructor may still ask for the services before it.
    const auto last = std::move(registry->owned.back());
    // The entry leaves the list before the object dies, which happens at the end of this pass,
    // when the local pointer goes out of scope.
    registry->owned.pop_back();
  }
  registry.reset();
  MainThreadUpdater::Reset();
  ApiMonitorConnector::apiMonitor.reset();
}

std::vector<Handle<Tracked>> Services::All() {
  std::vector<Handle<Tracked>> all;
  if (registry) {
    for (const auto& [type, service] : registry->services) all.push_back(service);
  }
  return all;
}

Tracked* Services::Find(const std::type_info& type) {
  // Without a world nothing is started, and the look-up just finds no service.
  if (startsOnFirstUse && World::Exists()) InitServices();
  return registry ? registry->services.Get(type).Get() : nullptr;
}

void Services::Register(Tracked& service) {
  InitServices();
  // The key is the real class of the object, even when it was added through a handle to a base
  // class. A second object of the same class is left out without a message.
  if (!registry->services.Contains(typeid(service))) registry->services[typeid(service)] = &service;
}

void Services::Own(std::shared_ptr<Tracked> service) { registry->owned.push_back(std::move(service)); }

Tracked* Services::FindKept(const std::type_info& type) { return registry ? registry->kept.Get(type).Get() : nullptr; }

void Services::Keep(const std::type_info& type, std::shared_ptr<Tracked> object) {
  // The pointer is read before the next line moves the object away, after which it would be null.
  registry->kept[type] = object.get();
  Own(std::move(object));
}

void Services::SystemMessage(const String& message, bool isModal) {
  if (isModal) showModalMessage(message);
}

}  // namespace tarvil::inline core
