// Checks the avatar loader, the avatar preloader and the QR code component without a network. The
// fake image cache hands out a shared event per pending url and fires it when the test calls
// Finish, so a download can arrive late, fail or never come, while use counts show whether
// pictures are taken and given back in balance. The fake directory does the same for user records.
// QR codes are checked by decoding the texture with ZXing, whose header must see the UTF-8 define
// first so that text() yields a std::string.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/views/framework/Contexts.h"
#include "widgets/avatars/AvatarLoader.h"
#include "widgets/avatars/AvatarPreloader.h"
#include "widgets/avatars/QRCode.h"
#include "engine/routines/RoutineHost.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineTestFixture.h"
#include "tests/support/assets/GroupShown.h"

namespace {

using Varko::Util::IAvatarImages;

/// A cache whose downloads finish when the test says so.
class FakeImages final : public IAvatarImages {
public:
    // Null means that the url is not cached, which is what sends a caller on to LoadTextureByUrl.
    Engine::SpritePtr GetSpriteById(const std::string& url) const override {
        const auto it = sprites.find(url);
        return it == sprites.end() ? nullptr : it->second;
    }
    void SetUsed(const std::string& url) override {
        // A url without a sprite is not counted, so a count stands for uses of a picture that the
        // cache holds.
        if (sprites.count(url)) ++uses[url];
    }
    void SetUnused(const std::string& url) override {
        // The count may drop below zero, so a picture given back twice shows up as -1 instead of
        // being hidden by a clamp.
        if (sprites.count(url)) --uses[url];
    }
    // Callers asking for the same pending url share one event, yet every call is written to loads,
    // so a repeated request remains visible to the test.
    std::shared_ptr<LoadedEvent> LoadTextureByUrl(const std::string& url) override {
        loads.push_back(url);
        auto& event = pending[url];
        if (!event) event = std::make_shared<LoadedEvent>();
        return event;
    }
    void Finish(const std::string& url, bool withSprite = true) {
        // Stored before the event fires, because the handlers look the picture up in the cache.
        // With withSprite false the event still fires, which is how a failed download looks to
        // them.
        if (withSprite) sprites[url] = Engine::Sprite::Create(url, 8, 8);
        auto event = pending[url];
        // Removed before the call, so a handler that asks for the url again gets a new event. The
        // local pointer keeps the old event alive while it runs.
        pending.erase(url);
        if (event) event->Invoke();
    }
    std::map<std::string, Engine::SpritePtr> sprites;
    std::map<std::string, int> uses;
    std::map<std::string, std::shared_ptr<LoadedEvent>> pending;
    std::vector<std::string> loads;
};

// A user record that starts unavailable and becomes available through Fill, or through its fields
// when a test wants it ready beforehand.
class FakeUser final : public Varko::Util::IAvatarUser {
public:
    bool Available() const override { return available; }
    std::string Avatar() const override { return avatar; }
    Engine::Event<>& ChangedOneShot() override { return changed; }
    void Fill(std::string url) {
        // Both fields are set before the event, since a listener reads them at once. Clearing
        // afterwards makes the event one-shot: a second Fill would not reach the same listener.
        available = true;
        avatar = std::move(url);
        changed.Invoke();
        changed.Clear();
    }
    bool available = false;
    std::string avatar;
    Engine::Event<> changed;
};

class FakeDirectory final : public Varko::Util::IAvatarUserDirectory {
public:
    std::shared_ptr<Varko::Util::IAvatarUser> GetUserInfo(std::int64_t id) override {
        // The first request creates an unavailable record and later ones return that same object,
        // so a test can fill through users the record that the preloader is waiting on.
        auto& user = users[id];
        if (!user) user = std::make_shared<FakeUser>();
        return user;
    }
    std::map<std::int64_t, std::shared_ptr<FakeUser>> users;
};

class AvatarLoaderTest : public VarkoTest::EngineTest {
protected:
    AvatarLoaderTest() {
        auto* object = Engine::GameObject::Create("Avatar");
        image = object->AddComponent<Engine::Image>();
        loader = object->AddComponent<Varko::Util::UI::AvatarLoader>();
        loader->image = image;
        // Hands the cache over directly. The copied loader in the spinner test gets no such call
        // and relies on the registered context.
        loader->SetImages(&images);
        // Added before the first refresh, so the list holds the sequence of states from then on:
        // true when a download starts, false when a picture is in.
        loader->loadingProcess.AddListener([this](bool on) { loading.push_back(on); });
        // The one picture cached from the start; other urls have to be loaded.
        images.sprites["a"] = Engine::Sprite::Create("a", 8, 8);
    }
    // The scene goes first: its loaders release their pictures into the cache.
    ~AvatarLoaderTest() override { player.reset(); }
    // Lives until after the destructor body, so loaders destroyed with the scene can still release
    // their pictures into it.
    FakeImages images;
    Engine::Image* image = nullptr;
    Varko::Util::UI::AvatarLoader* loader = nullptr;
    std::vector<bool> loading;
};

TEST_F(AvatarLoaderTest, CachedUrlShowsAtOnceAndRepeatedRefreshIsFree) {
    loader->RefreshByUrl("a");
    loader->RefreshByUrl("a");
    // One entry and one use after two calls: the second refresh with an unchanged url neither
    // reports nor takes the picture again.
    EXPECT_EQ(loading, std::vector<bool>{false});
    EXPECT_EQ(image->GetSprite(), images.sprites["a"]);
    EXPECT_EQ(images.uses["a"], 1);
    EXPECT_TRUE(images.loads.empty());
}

TEST_F(AvatarLoaderTest, UncachedUrlShowsWhenTheDownloadArrives) {
    loader->RefreshByUrl("b");
    EXPECT_EQ(loading, std::vector<bool>{true});
    // The image stays empty while the download runs, and the use is taken on arrival, when the
    // sprite exists.
    EXPECT_EQ(image->GetSprite(), nullptr);
    images.Finish("b");
    EXPECT_EQ(loading, (std::vector<bool>{true, false}));
    EXPECT_EQ(image->GetSprite(), images.sprites["b"]);
    EXPECT_EQ(images.uses["b"], 1);
}

TEST_F(AvatarLoaderTest, SwitchingUrlsReleasesOnlyWhatWasTaken) {
    loader->RefreshByUrl("a");
    loader->RefreshByUrl("b");  // shown A: one use dropped
    EXPECT_EQ(images.uses["a"], 0);
    loader->RefreshByUrl("c");  // B still loading: no use to drop, and its late event is ignored
    images.Finish("b");
    EXPECT_EQ(images.uses["b"], 0);
    // Neither b nor c has been shown, so the image still holds the sprite of a, although its use
    // was given back when b was requested.
    EXPECT_EQ(image->GetSprite(), images.sprites["a"]);

    // A sprite given directly takes no use, so moving on drops none.
    images.uses["a"] = 1;
    loader->RefreshBySprite("a", Engine::Sprite::Create("given", 2, 2));
    loader->RefreshByUrl("d");
    EXPECT_EQ(images.uses["a"], 1);
}

// A template's picture with its spinner, copied: the copy takes the game's cache, and its own
// spinner shows while nothing is shown or a download is pending, and goes once the picture is in.
TEST_F(AvatarLoaderTest, ACopysSpinnerShowsWhileItsPictureLoadsFromTheGamesCache) {
    Engine::GameObject* sample = Engine::GameObject::Create("Sample");
    sample->SetActive(false);
    auto* sampleLoader = sample->AddComponent<Varko::Util::UI::AvatarLoader>();
    sampleLoader->image = sample->AddComponent<Engine::Image>();
    Varko::Util::UI::AvatarLoader::AddLoadingSpinner(*sampleLoader);
    // Registered before the copy is activated, since the copy has to find its cache there.
    Varko::Framework::Contexts::Register<IAvatarImages>(images);
    Engine::GameObject* copy = Engine::Object::Instantiate(*sample);
    // The copy was made from an inactive sample and starts inactive as well, so it has to be
    // switched on.
    copy->SetActive(true);
    auto* copied = copy->GetComponent<Varko::Util::UI::AvatarLoader>();
    Engine::GameObject* spinner = copy->Find("Spinner");
    EXPECT_TRUE(VarkoTest::GroupShown(spinner)) << "no picture yet";
    EXPECT_TRUE(VarkoTest::GroupHidden(sample->Find("Spinner"))) << "the template's own stays as it was";
    copied->RefreshByUrl("a");
    EXPECT_TRUE(VarkoTest::GroupHidden(spinner)) << "a cached picture shows at once";
    EXPECT_EQ(images.uses["a"], 1);
    copied->RefreshByUrl("b");
    EXPECT_TRUE(VarkoTest::GroupShown(spinner));
    images.Finish("b");
    EXPECT_TRUE(VarkoTest::GroupHidden(spinner));
    EXPECT_EQ(copied->image->GetSprite(), images.sprites["b"]);
    // Destroyed while the cache is still registered and alive, so that its use of b can be
    // returned and counted.
    Engine::Object::DestroyImmediate(copy);
    EXPECT_EQ(images.uses["b"], 0) << "a destroyed copy gives its picture back";
    // The cache belongs to this fixture and must not stay reachable once the test ends.
    Varko::Framework::Contexts::Unregister<IAvatarImages>();
}

TEST_F(AvatarLoaderTest, DownloadWithoutASpriteLogsAndKeepsThePicture) {
    loader->RefreshByUrl("a");
    loader->RefreshByUrl("broken");
    // The event fires with no sprite behind it: the loader logs one error and the picture of a
    // stays on screen.
    images.Finish("broken", false);
    EXPECT_EQ(image->GetSprite(), images.sprites["a"]);
    ASSERT_EQ(log.Count(Engine::LogType::Error), 1u);
}

class AvatarPreloaderTest : public VarkoTest::EngineTest {
protected:
    std::unique_ptr<Varko::Util::AvatarPreloader> Preload(std::int64_t id) {
        // The callback counts completions and the time-out is 30 seconds. The preloader may
        // complete inside its constructor, so the callback must not rely on the returned pointer.
        return std::make_unique<Varko::Util::AvatarPreloader>(id, [this] { ++completions; }, 30.0F, directory, images,
                                                              host);
    }
    FakeImages images;
    FakeDirectory directory;
    Engine::RoutineHost host;
    int completions = 0;
};

TEST_F(AvatarPreloaderTest, UserWithoutAvatarOrWithACachedOneCompletesDuringConstruction) {
    directory.users[1] = std::make_shared<FakeUser>();
    // Made available before the preloader exists, with an empty avatar: there is nothing to load,
    // so completion comes at once.
    directory.users[1]->available = true;
    auto none = Preload(1);
    EXPECT_EQ(completions, 1);
    directory.users[2] = std::make_shared<FakeUser>();
    directory.users[2]->available = true;
    directory.users[2]->avatar = "cached";
    images.sprites["cached"] = Engine::Sprite::Create("cached", 1, 1);
    auto cached = Preload(2);
    EXPECT_EQ(completions, 2);
    EXPECT_TRUE(images.loads.empty());
    // Completing during construction must not leave a time-out routine behind on the host.
    EXPECT_EQ(host.RunningRoutineCount(), 0u);
}

TEST_F(AvatarPreloaderTest, WaitsForTheRecordThenTheDownloadAndCompletesOnce) {
    auto preload = Preload(7);
    EXPECT_EQ(completions, 0);
    // The preloader's request has created record 7 by now. Filling it fires the one-shot event,
    // which leads straight to the download.
    directory.users[7]->Fill("http://img/7.png");
    EXPECT_EQ(images.loads, std::vector<std::string>{"http://img/7.png"});
    images.Finish("http://img/7.png");
    EXPECT_EQ(completions, 1);
    // Goes past the 30 second limit, so a time-out still running after the download would raise
    // the count to 2.
    Step(31.0);
    EXPECT_EQ(completions, 1);
}

TEST_F(AvatarPreloaderTest, RecordThatNeverFillsEndsByTheTimeOut) {
    // The directory returns an unavailable record that nobody fills. After 29 seconds the limit is
    // not reached; 1.5 more make 30.5 and end the wait.
    auto preload = Preload(0);
    Step(29.0);
    EXPECT_EQ(completions, 0);
    Step(1.5);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(preload->Completed());
}

class QRCodeTest : public VarkoTest::EngineTest {
protected:
    Varko::Util::UI::QRCode* Make(Engine::Vector2 size) {
        auto* object = Engine::GameObject::Create("QR");
        // The size has to be set before the QRCode component is added, because the texture is
        // sized from the rectangle and the tests read it right after this call.
        object->AddComponent<Engine::RectTransform>()->SetSizeDelta(size);
        object->AddComponent<Engine::Image>();
        return object->AddComponent<Varko::Util::UI::QRCode>();
    }
    /// Reads the texture as the screen shows it (top row first) and decodes it.
    static std::string Decode(const Engine::Texture2D& texture) {
        std::vector<std::uint8_t> luminance(static_cast<std::size_t>(texture.Width() * texture.Height()));
        for (int row = 0; row < texture.Height(); ++row) {
            for (int x = 0; x < texture.Width(); ++x) {
                // Row 0 of the texture is the bottom one, so the rows are flipped: in a texture
                // 200 high, image row 0 reads pixel row 199. Without the flip the code would reach
                // the reader mirrored.
                const auto c = texture.GetPixel(x, texture.Height() - 1 - row);
                luminance[static_cast<std::size_t>(row * texture.Width() + x)] = c.r > 0.5F ? 255 : 0;
            }
        }
        const auto result = ZXing::ReadBarcode(
            ZXing::ImageView(luminance.data(), texture.Width(), texture.Height(), ZXing::ImageFormat::Lum));
        // A marker instead of an empty string, so a failed decode cannot pass for an empty text.
        return result.isValid() ? result.text() : std::string("<none>");
    }
};

TEST_F(QRCodeTest, InvitationLinkDecodesBackToItself) {
    auto* qr = Make({200.4F, 200});
    ASSERT_NE(qr->Texture(), nullptr);
    // The width of 200.4 is rounded up to whole pixels, giving 201.
    EXPECT_EQ(qr->Texture()->Width(), 201);
    // Point filtering keeps the edges of the modules sharp when the picture is scaled.
    EXPECT_EQ(qr->Texture()->GetFilterMode(), Engine::FilterMode::Point);
    const std::string link = "https://play.example/invite?ref=4242&lang=en";
    qr->Create(link);
    EXPECT_EQ(Decode(*qr->Texture()), link);
    const auto& sprite = qr->CurrentSprite();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->pivot, (Engine::Vector2{0, 0}));
    EXPECT_EQ(sprite->pixelsPerUnit, 4.0F);
    EXPECT_EQ(qr->GetComponent<Engine::Image>()->GetSprite(), sprite);
}

TEST_F(QRCodeTest, SecondCodeReplacesTheFirstSprite) {
    auto* qr = Make({150, 150});
    qr->Create("first");
    // A weak pointer, so the test itself does not keep the sprite alive. It expires once the
    // component and the image have both let go of it.
    std::weak_ptr<Engine::Sprite> first = qr->CurrentSprite();
    qr->Create("second");
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(Decode(*qr->Texture()), "second");
}

TEST_F(QRCodeTest, TextTooLongIsLoggedAndChangesNothing) {
    auto* qr = Make({100, 100});
    qr->Create("short");
    const auto sprite = qr->CurrentSprite();
    // A QR code holds at most 2953 bytes in byte mode, which lower-case letters need, so 8000 of
    // them cannot be encoded. The earlier sprite must then remain the very same object.
    qr->Create(std::string(8000, 'x'));
    EXPECT_EQ(qr->CurrentSprite(), sprite);
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
}

// With no RectTransform there is no size to build a texture from; Create must then return without
// touching the image.
TEST_F(QRCodeTest, WithoutARectangleItStaysInert) {
    auto* object = Engine::GameObject::Create("Bare");
    object->AddComponent<Engine::Image>();
    auto* qr = object->AddComponent<Varko::Util::UI::QRCode>();
    qr->Create("anything");
    EXPECT_EQ(qr->Texture(), nullptr);
    EXPECT_EQ(object->GetComponent<Engine::Image>()->GetSprite(), nullptr);
}

}  // namespace
