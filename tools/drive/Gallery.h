#pragma once

#include "drive/Driver.h"
#include "ui/panels/UIManager.h"

namespace simmer {

/// One picture of the gallery. Each is a constant in gallery/; a panel without one is simply opened.
struct GalleryEntry {
  using Function = void (*)(Driver& driver);

  GalleryEntry(std::string_view name, Function stage);

  const std::string_view name;
  const Function stage;
  const GalleryEntry* const next;
};

/// The names of all pictures: every panel, and the further states that entries add.
std::vector<std::string> GalleryNames(Driver& driver);
/// Opens that picture in the running game.
void OpenGalleryPicture(Driver& driver, const std::string& name);
/// Starts a new game, puts that picture on screen and lets it settle.
void StageGalleryPicture(Driver& driver, const std::string& name);

}  // namespace simmer

/// Defines how a panel (or `Panel_state`) is opened with typical values. The body sees `driver`.
#define GALLERY(name)                                             \
  static void Stage_##name(Driver& driver);                       \
  static const GalleryEntry kGallery_##name(#name, Stage_##name); \
  static void Stage_##name([[maybe_unused]] Driver& driver)
