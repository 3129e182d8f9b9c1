// Objects, components and scenes: life cycle order, deferred destroy, weak references, loads.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

// Probe callbacks write through this pointer without a null check, so it must point at a live log
// for as long as a Probe can be called.
std::vector<std::string>* gLog = nullptr;

// Logs each life cycle call as its tag and the callback's name, such as "a.Update", so tests can
// compare order as well as presence.
struct Probe : Behaviour {
    std::string tagName;
    explicit Probe(std::string t = "p") : tagName(std::move(t)) {}
    void Awake() override { gLog->push_back(tagName + ".Awake"); }
    void OnEnable() override { gLog->push_back(tagName + ".OnEnable"); }
    void Start() override { gLog->push_back(tagName + ".Start"); }
    void Update() override { gLog->push_back(tagName + ".Update"); }
    void OnDisable() override { gLog->push_back(tagName + ".OnDisable"); }
    void OnDestroy() override { gLog->push_back(tagName + ".OnDestroy"); }
};

// Destroys every other Probe object during its Update.
struct Destroyer : Behaviour {
    // Set by the test. The pointers are raw and stay in the list after their objects are gone, so
    // no further frame may run once the victims have been destroyed.
    std::vector<GameObject*> victims;
    void Update() override {
        for (auto* v : victims) Destroy(*v);
    }
};

class ObjectTest : public testing_support::EngineFixture {
protected:
    std::vector<std::string> log;
    // No scene is loaded here; each test builds its own after the log is in place.
    void SetUp() override { gLog = &log; }
    void TearDown() override {
        // The engine goes first, while gLog is still set, so that callbacks sent by objects during
        // teardown have a log to write to.
        engine.reset();
        gLog = nullptr;
    }
};

}  // namespace

TEST_F(ObjectTest, SceneDataIsSetBeforeAwakeAndStartPrecedesFirstUpdate) {
    std::string seenInAwake;
    struct Reader : Behaviour {
        std::string field = "default";
        std::string* out;
        explicit Reader(std::string* o) : out(o) {}
        void Awake() override { *out = field; }
    };
    LoadScene([&](Scene&) {
        auto& r = GameObject::Create("A").AddComponent<Reader>(&seenInAwake);
        // AddComponent has already returned when the field is set. Awake can see this value only
        // if it is held back until the scene function has finished.
        r.field = "from scene data";
        GameObject::Create("B").AddComponent<Probe>("b");
    });
    EXPECT_EQ(seenInAwake, "from scene data");
    // Loading alone wakes and enables; Start and Update wait for the first frame, and Start then
    // comes only once.
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable"}));
    Frames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"b.Awake", "b.OnEnable", "b.Start", "b.Update", "b.Update"}));
}

TEST_F(ObjectTest, AddedAtRunTimeAwakesAtOnceAndInactiveObjectsWaitForActivation) {
    LoadScene([](Scene&) {});
    auto& obj = GameObject::Create("Late");
    obj.AddComponent<Probe>("late");
    EXPECT_EQ(log, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
    log.clear();
    auto& hidden = GameObject::Create("Hidden");
    // The object is switched off before the Probe is added, so even Awake is held back until
    // SetActive(true).
    hidden.SetActive(false);
    hidden.AddComponent<Probe>("h");
    EXPECT_TRUE(log.empty());
    hidden.SetActive(true);
    EXPECT_EQ(log, (std::vector<std::string>{"h.Awake", "h.OnEnable"}));
}

TEST_F(ObjectTest, DestroyDuringIterationIsDeferredAndRefsReadEmptyAfterTheFrame) {
    GameObject* a = nullptr;
    GameObject* b = nullptr;
    Destroyer* d = nullptr;
    LoadScene([&](Scene&) {
        // D is created before its victims, and the a.Update check at the end relies on its Update
        // running ahead of theirs.
        d = &GameObject::Create("D").AddComponent<Destroyer>();
        a = &GameObject::Create("A");
        a->AddComponent<Probe>("a");
        b = &GameObject::Create("B");
        b->AddComponent<Probe>("b");
        GameObject::Create("Child", *b).AddComponent<Probe>("c");
    });
    // A first frame gets the Start calls out of the way, and clearing the log leaves only what the
    // destroying frame adds.
    Frames(1);
    log.clear();
    d->victims = {a, b};
    Ref<GameObject> ra = a, rb = b;
    Frames(1);
    // Objects marked during the frame stop receiving updates at once, and are gone after it.
    EXPECT_FALSE(ra);
    EXPECT_FALSE(rb);
    // Child is not among the victims; it goes because its parent b does.
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // Only presence is checked, so the order of these callbacks is left open.
    for (const char* expected : {"a.OnDisable", "a.OnDestroy", "b.OnDestroy", "c.OnDestroy"})
        EXPECT_NE(std::find(log.begin(), log.end(), expected), log.end()) << expected;
    EXPECT_EQ(std::find(log.begin(), log.end(), "a.Update"), log.end());
}

TEST_F(ObjectTest, SceneLoadDestroysTheOldSceneButKeepsPersistentObjects) {
    engine->RegisterScene("One", [](Scene&) {
        auto& keep = GameObject::Create("Keeper");
        KeepAcrossLoads(keep);
        GameObject::Create("Local");
    });
    engine->RegisterScene("Two", [](Scene&) { GameObject::Create("Other"); });
    std::vector<std::string> loaded;
    engine->sceneLoaded.push_back([&](const std::string& n) { loaded.push_back(n); });
    engine->LoadScene("One");  // before the first frame: at once
    Frames(1);
    // Taken before the load, so that it can show below that the old scene's object is gone.
    Ref<GameObject> local = GameObject::Find("Local");
    engine->LoadScene("Two");  // after the first frame: deferred to the end of the frame
    EXPECT_EQ(engine->ActiveSceneName(), "One");
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "Two");
    EXPECT_FALSE(local);
    EXPECT_NE(GameObject::Find("Keeper"), nullptr);
    EXPECT_NE(GameObject::Find("Other"), nullptr);
    // Scenes are numbered in the order they were registered: "One" is 0 and "Two" is 1.
    engine->LoadScene(0);
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "One");
    EXPECT_EQ(engine->BuildIndexOf("Two"), 1);
    // Every completed load is reported, including the return to a scene that was loaded before.
    EXPECT_EQ(loaded, (std::vector<std::string>{"One", "Two", "One"}));
}

TEST_F(ObjectTest, UnknownSceneIsIgnored) {
    LoadScene([](Scene&) { GameObject::Create("Stay"); });
    engine->LoadScene("Nowhere");
    // A load asked for after the first frame would take effect at the end of a frame, so one has
    // to run before the name proves anything.
    Frames(1);
    EXPECT_EQ(engine->ActiveSceneName(), "Test");
}

TEST_F(ObjectTest, FindByNameTagAndComponentSkipsInactiveAndDestroyed) {
    LoadScene([](Scene&) {
        auto& a = GameObject::Create("A");
        a.tag = "Food";
        a.AddComponent<Probe>("a");
        auto& b = GameObject::Create("B");
        b.SetActive(false);
        b.AddComponent<Probe>("b");
    });
    EXPECT_EQ(GameObject::FindWithTag("Food")->name, "A");
    EXPECT_EQ(GameObject::Find("B"), nullptr);
    EXPECT_EQ(engine->FindObjectsOfType<Probe>().size(), 1u);
    // Passing true includes components on inactive objects, which adds the one on B.
    EXPECT_EQ(engine->FindObjectsOfType<Probe>(true).size(), 2u);
    Destroy(*GameObject::Find("A"));
    // No frame has run since Destroy, so lookups hide the object as soon as it is marked, before
    // it is really removed.
    EXPECT_EQ(GameObject::Find("A"), nullptr);
}

// Component classes the lookups must tell apart: a family, a stranger, and one whose
// component part does not sit at the start of the object.
struct Tool : Component {
    // Tells the instances apart, so a lookup that returns the wrong one of two knives is noticed.
    int id = 0;
};
struct Knife : Tool {};
struct Spoon : Tool {};
struct Counted {
    virtual ~Counted() = default;
    long count = 7;
};
// Counted comes first and has a virtual table and data of its own, so the Behaviour part lies at
// an offset within the object. A lookup that took the object's start for the component would read
// Counted's data instead.
struct Timer final : Counted, Behaviour {
    int seconds = 3;
};

TEST_F(ObjectTest, ComponentLookupsFindEachClassItsBasesAndNothingElse) {
    LoadScene([](Scene&) {
        auto& o = GameObject::Create("Drawer");
        o.AddComponent<Knife>().id = 1;
        o.AddComponent<Spoon>().id = 2;
        o.AddComponent<Timer>();
        o.AddComponent<Knife>().id = 3;
    });
    GameObject& o = *GameObject::Find("Drawer");
    // Twice each: the second lookup of a class reads what the first one learnt.
    for (int round = 0; round < 2; ++round) {
        ASSERT_NE(o.GetComponent<Knife>(), nullptr);
        // With two knives on the object, the single lookup returns the one added first.
        EXPECT_EQ(o.GetComponent<Knife>()->id, 1);
        EXPECT_EQ(o.GetComponent<Spoon>()->id, 2);
        // The three are both knives and the spoon; Timer is no Tool and must not be counted.
        EXPECT_EQ(o.GetComponents<Tool>().size(), 3u) << "a base finds every derived class";
        EXPECT_EQ(o.GetComponents<Knife>().size(), 2u);
        Timer* timer = o.GetComponent<Timer>();
        ASSERT_NE(timer, nullptr);
        EXPECT_EQ(timer->seconds, 3);
        EXPECT_EQ(o.GetComponent<Behaviour>(), static_cast<Behaviour*>(timer)) << "the pointer is adjusted to the base";
        // Reads through the returned pointer, which works only if it really points at the
        // Behaviour part.
        EXPECT_EQ(o.GetComponent<Behaviour>()->gameObject().name, "Drawer");
    }
    Destroy(*o.GetComponent<Knife>());
    // The lookup has already been used for Knife, so what it remembers must not bring back the
    // marked one. Knife 3 takes its place before any frame has run.
    EXPECT_EQ(o.GetComponent<Knife>()->id, 3) << "a component being destroyed is skipped";
    EXPECT_EQ(o.GetComponents<Tool>().size(), 2u);
}

TEST_F(ObjectTest, TransformWorldValuesFollowTheParentChain) {
    LoadScene([](Scene&) {});
    auto& parent = GameObject::Create("P");
    parent.transform().localPosition = {2, 0, 0};
    parent.transform().localRotation = 90;
    parent.transform().localScale = {2, 2, 1};
    auto& child = GameObject::Create("C", parent);
    child.transform().localPosition = {1, 0, 0};
    // The child's (1, 0) is scaled by 2 to (2, 0), turned by 90 degrees to (0, 2), then moved by
    // the parent's (2, 0) to (2, 2).
    Vec3 w = child.transform().position();
    EXPECT_NEAR(w.x, 2, 1e-5);
    EXPECT_NEAR(w.y, 2, 1e-5);
    // Passing true keeps the world placement, so without a parent the local values take over the
    // old world ones: y 2, rotation 90 and scale 2.
    child.transform().SetParent(nullptr, true);
    EXPECT_NEAR(child.transform().localPosition.y, 2, 1e-5);
    EXPECT_NEAR(child.transform().localRotation, 90, 1e-4);
    EXPECT_NEAR(child.transform().localScale.x, 2, 1e-5);
}
