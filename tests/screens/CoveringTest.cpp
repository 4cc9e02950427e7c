#include "drive/Gallery.h"
#include "engine/fx/Particles.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Compositor.h"
#include "engine/scene/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/GameTest.h"
#include "ui/panels/UIBase.h"

namespace simmer {
namespace {

const Vec2 kScreens[] = {{750, 1334}, {1080, 2340}, {1080, 2520}};
/// Confetti and sparks come and go: a picture is watched this long, a look every tenth of a second.
constexpr int kLooks = 15;
/// A particle fainter than this is not seen over a text.
constexpr float kFaint = 0.15f;
/// The tutorial's hand sparkles on what it points at, and the main screen's boosts light up its edges: both
/// are meant to stand out over the texts there.
const std::set<std::string> kCueingPanels = {"GuidePanel", "MainPanel"};

std::string PathOf(const Node& node) {
  return node.Parent() ? PathOf(*node.Parent()) + "/" + node.name : node.name;
}

Rect OnScreen(const Compositor::Entry& entry, Rect world) {
  Rect area = entry.camera->WorldToScreen().Bounds(world);
  if (entry.clip) area = area.Intersection(entry.camera->WorldToScreen().Bounds(*entry.clip));
  return area;
}

bool IsEmpty(Rect area) { return area.Size().x <= 0 || area.Size().y <= 0; }

const std::set<std::string> kCounters = {"Coins", "cashBtn", "FoodBtn"};
/// The picture of every dialog's close button.
constexpr std::string_view kCloseSprite = "UI/close";

/// What a player cannot read or cannot tell apart in the picture now, one line each.
class Faults {
 public:
  Faults(const std::string& picture, Vec2 screen)
      : picture_(fmt::format("{} at {}x{}", picture, screen.x, screen.y)),
        panel_(picture.substr(0, picture.find('_'))) {}

  /// Confetti, sparks and other particles drawn in front of one of the panel's texts.
  void LookForParticlesOverTexts(std::set<std::string>& found) const {
    if (kCueingPanels.contains(panel_)) return;
    const auto& entries = App::Current().Get<Compositor>().Compose();
    std::vector<std::pair<std::string, Rect>> texts;
    for (const Compositor::Entry& entry : entries) {
      if (const Rect text = ShownText(entry); !IsEmpty(text)) texts.emplace_back(PathOf(*entry.node), text);
      const auto* particles = entry.node->TryGet<Particles>();
      if (!particles || entry.alpha == 0) continue;
      for (const Particles::Footprint& particle : particles->Footprints(entry.camera->WorldToScreen())) {
        if (particle.alpha * entry.alpha < kFaint) continue;
        for (const auto& [path, text] : texts) {
          if (!IsEmpty(particle.area.Intersection(text)))
            found.insert(fmt::format("{}: {} lie over {}", picture_, PathOf(*entry.node), path));
        }
      }
    }
  }

  /// The panel's close button over a control of what lies beneath it: a player quick to close the panel
  /// presses, before the panel has shown, what the button comes to cover.
  void LookForCloseButtonsOverControls(std::set<std::string>& found) const {
    const auto& entries = App::Current().Get<Compositor>().Compose();
    const Vec2 screen = App::Current().screen;
    std::vector<std::pair<std::string, Rect>> beneath, closes;
    // Back to front: what comes before the panel's first control lies beneath it.
    bool reached = false;
    for (const Compositor::Entry& entry : entries) {
      reached |= Owns(entry);
      const auto* target = entry.node->TryGet<PointerTarget>();
      if (!target || !target->IsTappable() || !entry.interactable || entry.alpha == 0) continue;
      const Rect control = OnScreen(entry, entry.node->WorldRect());
      // A dimmer or a catch-all over the whole screen is no control of its own.
      if (IsEmpty(control) || control.Size().y > screen.y / 2) continue;
      const auto* image = entry.node->TryGet<Image>();
      if (!reached) {
        beneath.emplace_back(PathOf(*entry.node), control);
      } else if (Owns(entry) && image && image->GetSprite() && image->GetSprite()->name == kCloseSprite) {
        closes.emplace_back(PathOf(*entry.node), control);
      }
    }
    for (const auto& [close, area] : closes) {
      for (const auto& [path, control] : beneath) {
        if (!IsEmpty(area.Intersection(control)))
          found.insert(fmt::format("{}: {} lies over {}", picture_, close, path));
      }
    }
  }

  /// The panel's controls over the figures of the main screen's counters, which show through the dimmer.
  void LookForControlsOverTheCounters(std::set<std::string>& found) const {
    if (panel_ == "MainPanel") return;
    const auto& entries = App::Current().Get<Compositor>().Compose();
    std::vector<std::pair<std::string, Rect>> figures;
    for (auto entry = entries.begin(); entry != entries.end(); ++entry) {
      const auto* text = entry->node->TryGet<Text>();
      if (!text || text->GetText().empty() || entry->alpha == 0 || !IsCounterFigure(*entry->node)) continue;
      const Rect figure = OnScreen(*entry, entry->node->WorldRect());
      // A page over the whole screen hides the counters, and whatever lies over them with them.
      const bool hidden = std::any_of(std::next(entry), entries.end(), [&](const Compositor::Entry& front) {
        const auto* graphic = front.node->TryGet<Graphic>();
        return front.alpha == 1 && graphic && graphic->IsEnabled() &&
               graphic->Hides(front.camera->WorldToScreen(), figure);
      });
      if (!hidden) figures.emplace_back(PathOf(*entry->node), figure);
    }
    const Vec2 screen = App::Current().screen;
    for (const Compositor::Entry& entry : entries) {
      const auto* target = entry.node->TryGet<PointerTarget>();
      if (!Owns(entry) || !target || !target->IsTappable() || !entry.interactable || entry.alpha == 0)
        continue;
      const Rect control = OnScreen(entry, entry.node->WorldRect());
      // A dimmer or a catch-all over the whole screen is no control of its own.
      if (control.Size().y > screen.y / 2) continue;
      for (const auto& [path, figure] : figures) {
        if (!IsEmpty(control.Intersection(figure)))
          found.insert(fmt::format("{}: {} lies over {}", picture_, PathOf(*entry.node), path));
      }
    }
  }

 private:
  /// The coins, the cash and the food of the main screen's top bar.
  static bool IsCounterFigure(const Node& node) {
    for (const Node* above = &node; above; above = above->Parent()) {
      if (kCounters.contains(above->name) && above->Parent() && above->Parent()->name == "TopBar")
        return true;
    }
    return false;
  }
  bool Owns(const Compositor::Entry& entry) const {
    const auto* owner = entry.node->InAncestors<UIBase>();
    return owner && owner->GetNode().name == panel_;
  }
  Rect ShownText(const Compositor::Entry& entry) const {
    const auto* text = entry.node->TryGet<Text>();
    if (!text || text->GetText().empty() || entry.alpha == 0 || !Owns(entry)) return {};
    return OnScreen(entry, entry.node->WorldRect());
  }

  std::string picture_;
  std::string panel_;
};

class CoveringTest : public GameTest {};

// Every picture of the gallery, at each size of screen.
TEST_F(CoveringTest, NoParticlesOverAPanelsTextsNoControlOverTheCountersAndNoCloseButtonOverAControl) {
  game.options.settings.variant = 1;  // It opens in the restaurant, as the gallery does.
  const std::vector<std::string> pictures = GalleryNames(game);
  std::set<std::string> found;
  game.Quit();
  for (const Vec2 screen : kScreens) {
    for (const std::string& picture : pictures) {
      // Each in a new game, as the gallery's, so that none shows the traces of another.
      DriverOptions options = game.options;
      options.screen = screen;
      Driver studio(options);
      StageGalleryPicture(studio, picture);
      const Faults faults(picture, screen);
      faults.LookForControlsOverTheCounters(found);
      faults.LookForCloseButtonsOverControls(found);
      for (int look = 0; look < kLooks; ++look, studio.Wait(0.1)) faults.LookForParticlesOverTexts(found);
      studio.Quit();
    }
  }
  for (const std::string& fault : found) ADD_FAILURE() << fault;
}

}  // namespace
}  // namespace simmer
