/*
 * Builds a working popups controller with its pool, cameras and event bus inside a test scene, and
 * records the messages on the bus "popups" as Event values. A test registers a template with
 * AddType, obtains an instance with Get, which runs frames while the request is pending, and then
 * shows or hides it itself. The raw pointers refer to objects of the scene in s and are valid as
 * long as it lives.
 */
#pragma once
// A popups controller over its own pool, cameras and bus "popups", with a test popup template per
// type: a root canvas, a nested canvas at 7 and a particle renderer at 3.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/foundation/contracts/PopupData.h"
#include "game/foundation/events/EventBusesProvider.h"
#include "game/gui/cameras/CameraProvider.h"
#include "game/gui/popups/PopupsController.h"
#include "game/gui/popups/PopupsPool.h"
#include "tests/support/SceneTestUtil.h"

namespace game::test {

class TestPopup : public BasePopup {
public:
    int deinitialized = 0;
    // The base version is not called; counting is all that happens here, which lets a test see
    // when and how often the controller deinitialises the popup.
    void Deinitialize() override { ++deinitialized; }
};

class OtherPopup : public BasePopup {};

struct Event {
    std::string key;
    IPopup* popup;
    // Compares the key and the popup's address, so two instances of the same type are different
    // events.
    bool operator==(const Event&) const = default;
};

class PopupsFixture {
public:
    PopupsFixture() {
        eng::GameObject& root = s.Root("Gui");
        ui = &root.CreateChild("UICamera").AddComponent<eng::Camera>();
        empty = &root.CreateChild("EmptyCamera").AddComponent<eng::Camera>();
        controller = &root.CreateChild("Popups").AddComponent<PopupsController>();
        shown = &controller->gameObject().CreateChild("Shown");
        controller->rootTransform = shown;
        controller->defaultSortingLayerName = "Popups";
        eng::GameObject& poolObject = controller->gameObject().CreateChild("Pool");
        pool = &poolObject.AddComponent<PopupsPool>();
        pool->emptyCamera = empty;
        auto& provider = poolObject.AddComponent<PopupInstanceProvider>();
        provider._popupsPool = pool;
        controller->popupInstanceProvider = &provider;
        // The root, the layer name, the pool and the instance provider are wired before Construct
        // and Initialize run, so the controller starts with its references in place.
        controller->Construct(buses);
        controller->Initialize(std::make_shared<UICamera>(ui), empty);
        subscription = buses->Get("popups").OnTriggered().Subscribe([this](const EventBusData& e) {
            auto data = std::dynamic_pointer_cast<PopupData>(e.Data);
            // A message whose data is not PopupData is still recorded, with a null popup, so an
            // unexpected message makes a comparison fail instead of passing unnoticed.
            events.push_back({e.Key, data ? data->Popup : nullptr});
        });
    }

    // A template of T under type; maxCount free instances kept.
    template <typename T = TestPopup> void AddType(PopupType type, int maxCount = 2) {
        pool->AddLink(type,
                      PrefabTemplate{
                          "Popup",
                          [](eng::GameObject& object) {
                              object.AddComponent<eng::RectTransform>();
                              object.AddComponent<eng::Canvas>();
                              auto& popup = object.AddComponent<T>();
                              auto& nested = object.CreateChild("Nested").AddComponent<eng::Canvas>();
                              nested.SetSortingOrder(7);
                              auto& fx = object.CreateChild("Fx").AddComponent<eng::ParticleSystemRenderer>();
                              fx.SetSortingOrder(3);
                              // The searches come last because they collect the children added
                              // above. Run earlier, they would leave the lists empty that the
                              // tests index with at(0).
                              popup.FindCanvases();
                              popup.FindParticles();
                          }},
                      0, maxCount, 1);
    }

    // Asks for the popup and runs frames until the request ends.
    template <typename T = TestPopup>
    T* Get(PopupType type, bool ignoreQueue = true, eng::async::CancellationToken ct = {}) {
        // The queue is skipped by default, so popups already on screen do not hold the request up.
        // Null can mean a refused request or one still pending after 5 frames; a test that must
        // tell them apart keeps the task itself.
        auto task = controller->Get<T>(type, nullptr, ignoreQueue, ct);
        for (int i = 0; i < 5 && !task.IsCompleted(); ++i)
            s.Frame();
        return task.IsCompleted() ? task.Result() : nullptr;
    }

    // Declared first and therefore destroyed last, after the buses and the subscription. The
    // subscription, declared last, goes before the events its handler writes to.
    eng::test::SceneFixture s;
    std::shared_ptr<EventBusesProvider> buses = std::make_shared<EventBusesProvider>();
    eng::Camera* ui = nullptr;
    eng::Camera* empty = nullptr;
    eng::GameObject* shown = nullptr;
    PopupsController* controller = nullptr;
    PopupsPool* pool = nullptr;
    std::vector<Event> events;
    eng::rx::Subscription subscription;
};

} // namespace game::test
