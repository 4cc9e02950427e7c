// What a player waits for between a tap and what it opens: the game's own desktop loop, in a window of a
// virtual display of its own, tapped through X as a player would. The program reads back a coarse grid of
// each frame as it presents it; a panel counts as shown on the first frame in which a tenth of the screen
// differs from the frame before the press.

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <iostream>
#include <limits>
#include <sstream>
#include <thread>

#include "app/DesktopGame.h"
#include "bench/Benches.h"
#include "bench/Figure.h"
#include "bench/Process.h"
#include "bench/Scenarios.h"
#include "board/GameScene.h"
#include "board/rules/Bot.h"
#include "board/rules/Goal.h"
#include "drive/Screen.h"
#include "engine/core/Error.h"
#include "engine/data/Json.h"
#include "engine/data/Preferences.h"
#include "engine/data/SaveStore.h"
#include "engine/input/PointerTarget.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Compositor.h"
#include "foundation/MonoSingleton.h"
#include "level/wheel/PassLevlTabelMgr.h"
#include "platform/SaveFolder.h"
#include "restaurant/MainGameMgr.h"
#include "restaurant/offline/OutlineMgr.h"
#include "screens/guide/PlayGuidePanel.h"
#include "ui/panels/UIBase.h"
#include "ui/panels/UIManager.h"

namespace simmer {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

/// As for `memory`: the game's window comes to 750 x 1335.
constexpr Vec2 kDesktop{1000, 1483};
/// The window of the second round: the shape of the tallest phone screens, 1080 x 2520.
constexpr int kTallWidth = 600, kTallHeight = 1400;
/// The grid read back from each frame, and the brightness levels of a cell.
constexpr int kColumns = 20, kRows = 36, kLevels = 64;
/// A cell whose brightness moved this many levels has changed.
constexpr int kCellChange = 4;
/// Shown: this much of the screen differs from the frame before the press.
constexpr double kShown = 0.1;
/// At rest: every frame over this long differs from the one before in less than this much of the screen.
constexpr double kRestSeconds = 0.5, kRestChange = 0.02;
constexpr int kRestFrames = 8;
/// Black: nearly every cell is darker than this.
constexpr int kBlackLevel = 3;
constexpr double kBlackShare = 0.97;
constexpr auto kPressed = std::chrono::milliseconds(60);
/// The bounds of the waits.
constexpr double kRestBound = 20, kShowBound = 5, kLevelBound = 30, kStartBound = 90;
constexpr double kFramesTarget = 2, kFramesGoal = 1;
constexpr double kBlackTarget = 1;
/// The most moves that the level is played for to its win.
constexpr int kMostMoves = 60;
/// Where the restaurant keeps when it was left.
constexpr std::string_view kOfflineKey = "OUTLINT_DATA";
/// Where the prize wheel counts the wins since it was last turned.
constexpr std::string_view kWinsKey = "PassLevlTabelMgr";

Clock::time_point After(double seconds) {
  return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

std::int64_t Microseconds(Clock::time_point time) {
  return std::chrono::duration_cast<std::chrono::microseconds>(time.time_since_epoch()).count();
}

// The program that is tapped.

/// Whether a level takes taps: on its board, or anywhere, to close the hint that it opens with.
enum class Turn { None, Board, Hint };
/// Where the centre of the screen is.
constexpr std::string_view kScreen = "screen";

/// What the program reports of itself: each frame as it presents it, the taps that SDL hands the game, and
/// the answers to the orders that it reads from a pipe between frames.
class Watch {
 public:
  Watch(const fs::path& orders, bool tall)
      : orders_(open(orders.c_str(), O_RDONLY | O_NONBLOCK)), tall_(tall) {
    if (orders_ < 0) throw EngineError("cannot read {}", orders.string());
  }
  Watch(const Watch&) = delete;
  ~Watch() { close(orders_); }

  void BeforePresent(SDL_Renderer* renderer) {
    // As a player would make the window tall, from its first frame on.
    if (std::exchange(tall_, false))
      SDL_SetWindowSize(SDL_RenderGetWindow(renderer), kTallWidth, kTallHeight);
    renderer_ = renderer;
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    size_ = fmt::format("{}x{}", width, height);
    pixels_.resize(static_cast<std::size_t>(width) * height);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels_.data(), width * 4);
    std::array<std::int64_t, kColumns * kRows> sums{}, counts{};
    for (int y = 0; y < height; y += 2) {
      const int row = y * kRows / height;
      for (int x = 0; x < width; x += 2) {
        const std::uint32_t pixel = pixels_[static_cast<std::size_t>(y) * width + x];
        const int cell = row * kColumns + x * kColumns / width;
        sums[cell] += 2 * ((pixel >> 16) & 0xff) + 5 * ((pixel >> 8) & 0xff) + (pixel & 0xff);
        counts[cell] += 8;
      }
    }
    grid_.clear();
    for (int cell = 0; cell < kColumns * kRows; ++cell)
      grid_ +=
          static_cast<char>('0' + sums[cell] * kLevels / (256 * std::max<std::int64_t>(counts[cell], 1)));
    const GameScene* scene = GameScene::Existing();
    const std::vector<UIBase*> panels = ShowingPanels();
    const PlayGuidePanel* hint = InstanceOf<PlayGuidePanel>();
    turn_ = !scene || !panels.empty()       ? Turn::None
            : hint && hint->IsAwaitingTap() ? Turn::Hint
            : scene->taps.IsOpen()          ? Turn::Board
                                            : Turn::None;
    panels_.clear();
    for (const UIBase* panel : panels) panels_ += (panels_.empty() ? "" : ",") + panel->GetNode().name;
    darkness_ = CoverDarkness();
    seen_ = 0;
    try {
      if (!watched_.empty()) seen_ = SeenUnderTheTap(NodeAt(watched_));
    } catch (const EngineError&) {
    }
  }

  /// The frame's line goes out once the program has looked for input after it, so that writing it does not
  /// hold up that look.
  void AfterPresent() {
    std::ostringstream line;
    line << "frame " << Microseconds(Clock::now()) << ' ' << static_cast<int>(turn_) << ' '
         << (panels_.empty() ? "-" : panels_) << ' ' << grid_ << ' ' << seen_ << ' ' << darkness_ << ' '
         << size_ << '\n';
    presented_ = line.str();
  }

  void AfterPoll(int polled, const SDL_Event& event) {
    if (!presented_.empty()) std::cout << std::exchange(presented_, {}) << std::flush;
    if (!polled) return TakeOrders();
    const bool press = event.type == SDL_MOUSEBUTTONDOWN;
    if (press || event.type == SDL_MOUSEBUTTONUP)
      std::cout << (press ? "press " : "release ") << Microseconds(Clock::now()) << std::endl;
  }

 private:
  void TakeOrders() {
    std::array<char, 1024> bytes;
    for (ssize_t count; (count = read(orders_, bytes.data(), bytes.size())) > 0;)
      unread_.append(bytes.data(), count);
    for (std::size_t end; (end = unread_.find('\n')) != unread_.npos; unread_.erase(0, end + 1)) {
      const std::string order = unread_.substr(0, end);
      if (order == "close") {
        UIManager::Instance().HideAllPopUp();
      } else if (order.starts_with("where ")) {
        Answer(order.substr(6));
      } else if (order.starts_with("watch ")) {
        watched_ = order.substr(6);
        // Where the bench taps it: where it was said to lie, at rest, to the whole point of the desktop.
        try {
          if (!watched_.empty() && heard_.first == watched_)
            tapped_ = CameraOf(NodeAt(watched_))->ScreenToWorld(heard_.second);
        } catch (const EngineError&) {
        }
      } else if (order == "envelope") {
        // As a customer's envelope in the restaurant is offered, once the player taps it.
        MainGameMgr::Instance().ShowHBOpenPanel("customer_video", {}, {});
      } else if (order == "move" || order == "poor move") {
        AnswerMove(order == "poor move");
      }
    }
  }

  /// How opaque the node was drawn in the frame, if it lay under the point where the bench taps it: a button
  /// that grows as its panel comes in is drawn elsewhere in the first frames.
  float SeenUnderTheTap(const Node& node) {
    Compositor& compositor = App::Current().Get<Compositor>();
    const float alpha = compositor.DrawnAlpha(node);
    const auto* target = node.TryGet<PointerTarget>();
    if (alpha == 0 || !target) return 0;
    for (const Compositor::Entry& entry : compositor.Compose()) {
      if (entry.node == &node) return target->Covers(tapped_) ? alpha : 0;
    }
    return 0;
  }

  /// Where to tap the board for a good move, or for one that does as little as a move can, as "where" says
  /// of a node.
  void AnswerMove(bool poor) {
    // While pieces still fall, the cells of the rules are not yet where the player sees them.
    GameScene* scene = GameScene::Existing();
    if (scene && !scene->IsAtRest()) scene = nullptr;
    const std::optional<int> cell = !scene ? std::nullopt
                                    : poor ? PoorMove(scene->Rules())
                                           : bot_.ChooseCell(scene->Rules());
    if (!renderer_ || !cell) return void(std::cout << "none move" << std::endl);
    Say("move", scene->mainCamera->WorldToScreen(scene->CellPosition(*cell)));
  }

  /// A cell of the smallest group of blocks of a colour that no goal wants, if there is one, which makes no
  /// booster: a level played so runs out of moves.
  static std::optional<int> PoorMove(const rules::Board& board) {
    const rules::Grid& grid = board.Cells();
    const auto wanted = [&](BlockType block) {
      return std::ranges::any_of(board.GetLevel().goals, [&](const auto& goal) {
        const auto* collect = goal->template As<CollectBlockGoal>();
        return collect && collect->blockType == block;
      });
    };
    std::optional<int> poorest;
    std::pair<bool, std::size_t> least{true, std::numeric_limits<std::size_t>::max()};
    for (int cell = 0; cell < grid.Size(); ++cell) {
      if (!grid.IsMove(cell) || grid[cell].isBooster) continue;
      if (const std::pair worth{wanted(grid[cell].block), grid.GetMatches(cell).size()}; worth < least)
        least = worth, poorest = cell;
    }
    return poorest;
  }

  /// Where the window shows a node, for X: from the screen's top left, in the desktop's units.
  void Answer(const std::string& path) {
    if (!renderer_) return void(std::cout << "none " << path << std::endl);
    try {
      Say(path, path == kScreen ? ScreenSize() / 2 : TapPoint(NodeAt(path)));
    } catch (const EngineError& error) {
      std::cout << "none " << path << ' ' << error.what() << std::endl;
    }
  }

  /// Says where X is to tap, in whole points of the desktop, and keeps where on the screen the program will
  /// hear that tap, as the desktop loop maps a point of the window to one of the screen.
  void Say(const std::string& what, Vec2 point) {
    SDL_Window* window = SDL_RenderGetWindow(renderer_);
    int left = 0, top = 0, width = 0, pixelWidth = 0, pixelHeight = 0;
    SDL_GetWindowPosition(window, &left, &top);
    SDL_GetWindowSize(window, &width, nullptr);
    SDL_GetRendererOutputSize(renderer_, &pixelWidth, &pixelHeight);
    const float density = static_cast<float>(pixelWidth) / width;
    const float leftBar = std::floor((pixelWidth - ScreenSize().x) / 2);
    const long x = std::lround((point.x + leftBar) / density),
               y = std::lround((pixelHeight - point.y) / density);
    heard_ = {what,
              {static_cast<float>(x) * density - leftBar, pixelHeight - static_cast<float>(y) * density}};
    std::cout << "at " << what << ' ' << left + x << ' ' << top + y << std::endl;
  }

  int orders_ = -1;
  /// Until the window is made tall.
  bool tall_ = false;
  std::string unread_;
  /// The line of the frame presented last, until it goes out.
  std::string presented_;
  SDL_Renderer* renderer_ = nullptr;
  std::vector<std::uint32_t> pixels_;
  std::string grid_;
  std::string panels_;
  /// The frame's, in pixels.
  std::string size_;
  Turn turn_ = Turn::None;
  /// The node whose opacity each frame reports, and how opaque it was drawn; how dark the covers made it.
  std::string watched_;
  /// In the world, which the interface's camera does not move about.
  Vec2 tapped_;
  /// The node last said where to tap, and where on the screen the program hears a tap there.
  std::pair<std::string, Vec2> heard_;
  float seen_ = 0, darkness_ = 0;
  rules::Bot bot_;
};

Watch* watching = nullptr;

}  // namespace
}  // namespace simmer

// The bench's program is linked with these in place of SDL's own (`--wrap`), which they call. They watch only
// the program whose taps are timed.

extern "C" {
void __real_SDL_RenderPresent(SDL_Renderer* renderer);
int __real_SDL_PollEvent(SDL_Event* event);

void __wrap_SDL_RenderPresent(SDL_Renderer* renderer) {
  if (simmer::watching) simmer::watching->BeforePresent(renderer);
  __real_SDL_RenderPresent(renderer);
  if (simmer::watching) simmer::watching->AfterPresent();
}

int __wrap_SDL_PollEvent(SDL_Event* event) {
  const int polled = __real_SDL_PollEvent(event);
  if (simmer::watching) simmer::watching->AfterPoll(polled, *event);
  return polled;
}
}

namespace simmer {

void PlayForTaps(const fs::path& saveFolder, const fs::path& orders, bool tall) {
  {
    const auto database = OpenSaves(saveFolder);
    SaveStore saves(*database);
    saves.Merge(kBoosterTutorialsKey, *Json::Parse(kBoosterTutorialsSeen));
    // A game started again comes back a day after it was left, and greets the returning player.
    if (auto left = saves.Load<OutlineMgr::Data>(kOfflineKey)) {
      left->ExitTime = left->ExitTime.AddDays(-1);
      saves.Save(kOfflineKey, *left);
    }
    // The tall window's new game: its first win is the last of a round, and goes through the prize wheel.
    if (Preferences prefs(saves); tall && !prefs.HasKey(kWinsKey))
      prefs.SetInt(kWinsKey, PassLevlTabelMgr::PassLevelMax - 1);
  }
  Watch watch(orders, tall);
  watching = &watch;
  DesktopGame(RestaurantOptions().settings, saveFolder).RunUntilClosed();
  watching = nullptr;
}

namespace {

// The bench, which taps.

struct Frame {
  std::int64_t time = 0;
  Turn turn = Turn::None;
  std::string panels;
  std::string grid;
  /// How opaque the watched node was drawn, and how dark the covers made the scene.
  float seen = 0, darkness = 0;
  /// In pixels, as "750x1335".
  std::string size;
};

/// The share of the screen that differs between two frames.
double Change(const Frame& from, const Frame& to) {
  int changed = 0;
  for (std::size_t cell = 0; cell < from.grid.size() && cell < to.grid.size(); ++cell)
    changed += std::abs(from.grid[cell] - to.grid[cell]) >= kCellChange;
  return static_cast<double>(changed) / (kColumns * kRows);
}

bool IsBlack(const Frame& frame) {
  const auto dark = std::ranges::count_if(frame.grid, [](char cell) { return cell - '0' < kBlackLevel; });
  return dark >= kBlackShare * kColumns * kRows;
}

/// Runs a command to its end, and says when that was.
std::int64_t Run(std::vector<std::string> words) {
  {
    const Process command(std::move(words));
  }
  return Microseconds(Clock::now());
}

/// The tapped program, and every frame that it has shown.
class TappedGame {
 public:
  /// In a folder that exists and is empty.
  TappedGame(const fs::path& folder, bool tall)
      : orders_((mkfifo((folder / "orders").c_str(), 0600), folder / "orders")),
        program_({Sibling("simmer-bench"), tall ? kTallTapsOption : kTapsOption, folder / "saves", orders_}) {
    NextFrame(kStartBound);
    orderPipe_ = open(orders_.c_str(), O_WRONLY | O_NONBLOCK);
    if (orderPipe_ < 0) throw EngineError("cannot write {}", orders_.string());
  }
  TappedGame(const TappedGame&) = delete;
  ~TappedGame() {
    close(orderPipe_);
    program_.Stop();
  }

  const std::vector<Frame>& Frames() const { return frames_; }
  std::int64_t LastRelease() const { return lastRelease_; }
  std::int64_t LastPress() const { return lastPress_; }

  /// Throws EngineError when the program draws nothing for that long.
  const Frame& NextFrame(double seconds = kShowBound) {
    const std::size_t count = frames_.size();
    const auto deadline = After(seconds);
    while (frames_.size() == count) {
      if (Clock::now() > deadline || !Take(deadline))
        throw EngineError("the game drew nothing for {} s", seconds);
    }
    return frames_.back();
  }

  /// Runs frames until the condition holds of the last, for at most that long; false if it never did.
  template <class Condition>
  bool Await(double seconds, Condition condition) {
    const auto deadline = After(seconds);
    while (!condition(NextFrame())) {
      if (Clock::now() > deadline) return false;
    }
    return true;
  }

  /// Where to tap a node, in the desktop's units; nothing when it is hidden or covered, and then why.
  std::optional<std::pair<int, int>> Where(const std::string& path, std::string* why = nullptr) {
    return Ask("where " + path, path, why);
  }
  /// Where to tap the board for a good move, or a poor one; nothing while the board is not at rest.
  std::optional<std::pair<int, int>> Move(bool poor = false) {
    return Ask(poor ? "poor move" : "move", "a move");
  }

  /// Gives an order that is answered with a place on the screen.
  std::optional<std::pair<int, int>> Ask(const std::string& order, const std::string& path,
                                         std::string* why = nullptr) {
    Order(order);
    const auto deadline = After(kShowBound);
    while (!answer_) {
      if (Clock::now() > deadline || !Take(deadline))
        throw EngineError("the game did not say where {} is", path);
    }
    std::istringstream words(*std::exchange(answer_, std::nullopt));
    std::string kind, named;
    std::pair<int, int> point;
    words >> kind >> named;
    if (kind != "at") {
      if (why) std::getline(words >> std::ws, *why);
      return std::nullopt;
    }
    words >> point.first >> point.second;
    return point;
  }

  void Order(const std::string& order) {
    const std::string line = order + '\n';
    if (write(orderPipe_, line.data(), line.size()) != static_cast<ssize_t>(line.size()))
      throw EngineError("cannot give the game an order");
  }

  /// Until every frame over a while differs little from the one before, and the showing panels are those
  /// expected; false if that did not come within the bound.
  bool AwaitRest(const std::string& panels) {
    const auto deadline = After(kRestBound);
    std::size_t restSince = frames_.size();
    std::string closed;
    while (Clock::now() < deadline) {
      const Frame& frame = NextFrame();
      if (frame.panels != panels || Change(frames_[frames_.size() - 2], frame) >= kRestChange) {
        restSince = frames_.size();
        // A panel that came by itself, a red envelope say.
        if (frame.panels != panels && frame.panels.size() > panels.size() && frame.panels != closed)
          Order("close"), closed = frame.panels;
        continue;
      }
      const bool long_enough = frame.time - frames_[restSince].time >= kRestSeconds * 1e6;
      if (frames_.size() - restSince >= kRestFrames && long_enough) return true;
    }
    return false;
  }

 private:
  /// Reads a line of the program's; false if none came before the deadline.
  bool Take(Clock::time_point deadline) {
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now());
    const std::optional<std::string> line = program_.ReadLine(std::max(left, std::chrono::milliseconds(1)));
    if (!line) return false;
    std::istringstream words(*line);
    std::string kind;
    words >> kind;
    if (kind == "frame") {
      Frame& frame = frames_.emplace_back();
      int turn = 0;
      words >> frame.time >> turn >> frame.panels >> frame.grid >> frame.seen >> frame.darkness >> frame.size;
      frame.turn = static_cast<Turn>(turn);
      if (frame.panels == "-") frame.panels.clear();
    } else if (kind == "press") {
      words >> lastPress_;
    } else if (kind == "release") {
      words >> lastRelease_;
    } else if (kind == "at" || kind == "none") {
      answer_ = *line;
    }
    return true;
  }

  fs::path orders_;
  Process program_;
  int orderPipe_ = -1;
  std::vector<Frame> frames_;
  std::optional<std::string> answer_;
  std::int64_t lastPress_ = 0, lastRelease_ = 0;
};

/// How long one tap took to show what it opens, or why it could not be measured.
struct Latency {
  std::string name;
  int frames = 0;
  double milliseconds = 0;
  int framesFromPress = 0;
  double millisecondsFromPress = 0;
  int blackFrames = 0;
  /// Frames between two covers less than half as dark as the lighter of them.
  int bareFrames = 0;
  std::string fault;
};

/// When a tap's press and release came: through X, the earlier of the end of the command that made it and
/// the game's being handed it; and the game's being handed it, from which its frames could show it.
struct Tap {
  std::int64_t press = 0, release = 0;
  std::int64_t pressHanded = 0, releaseHanded = 0;
  /// The last frame shown before the press.
  std::size_t before = 0;
};

Tap TapAt(TappedGame& game, std::pair<int, int> point) {
  Run({"xdotool", "mousemove", std::to_string(point.first), std::to_string(point.second)});
  game.NextFrame();
  game.NextFrame();
  const std::int64_t start = Microseconds(Clock::now());
  const std::int64_t pressed = Run({"xdotool", "mousedown", "1"});
  const auto releasing = Clock::now() + kPressed;
  while (Clock::now() < releasing) game.NextFrame();
  const std::int64_t released = Run({"xdotool", "mouseup", "1"});
  // The game is handed both by its next frame, unless it is very slow.
  game.Await(kShowBound, [&](const Frame&) { return game.LastRelease() > start; });
  Tap tap;
  tap.pressHanded = game.LastPress() > start ? game.LastPress() : pressed;
  tap.releaseHanded = game.LastRelease() > start ? game.LastRelease() : released;
  tap.press = std::min(pressed, tap.pressHanded);
  tap.release = std::min(released, tap.releaseHanded);
  const auto& frames = game.Frames();
  tap.before = std::ranges::find_if(frames, [&](const Frame& frame) { return frame.time >= tap.press; }) -
               frames.begin() - 1;
  return tap;
}

/// A wait's frames up to the one at that index, from the first that was handed the tap, and its milliseconds
/// from when the tap came.
void Count(const std::vector<Frame>& frames, std::size_t shown, std::int64_t handed, std::int64_t came,
           int& count, double& ms) {
  count = static_cast<int>(std::ranges::count_if(frames.begin(), frames.begin() + shown + 1,
                                                 [&](const Frame& frame) { return frame.time > handed; }));
  ms = (frames[shown].time - came) / 1e3;
}

struct Opening {
  std::string_view panel;
  std::string_view button;
  /// What opens the menu that the button lies in, if it is closed.
  std::string_view menu = {};
};

/// Every panel that a button of the restaurant's main screen opens, and of a level.
constexpr Opening kRestaurant[] = {{"ManagePanel", "MainPanel/manageBtn"},
                                   {"DoubleEarnPanel", "MainPanel/doubleAwardBtn"},
                                   {"ActivityPanel", "MainPanel/activityBtn"},
                                   {"SetPanel", "MainPanel/iconBtn"},
                                   {"WithdrawUI", "MainPanel/cashBtn"},
                                   {"GetMoneyPanel", "MainPanel/CoinAddBtn"},
                                   {"GameSchdulePanel", "MainPanel/GameShrebtn"},
                                   {"RenqihongbaoPanel", "MainPanel/GamePopBtn"},
                                   {"TwistedUI", "MainPanel/orderSystemBtn"},
                                   {"OpenRedPopup3", "MainPanel/RedBtn"},
                                   {"SevenWithdrawPanel", "MainPanel/SeveBtn"},
                                   {"LlimitPanel", "MainPanel/limitBtn"},
                                   {"TaskPanel", "MainPanel/taskBtn"},
                                   {"PiggyBankUI", "MainPanel/saveMoneyBtn"}};
constexpr Opening kLevel[] = {
    {"GetPropPanel", "GameUICanvas/PropboxBtn"},
    {"HB_OpenPanel", "GameUICanvas/EnvelopeBubble"},
    {"SetPanel", "AvatarIcon/ClickBtn"},
    {"MyWallet", "BigCoinListen/ClickBtn"},
    {"Gamepanel_exit", "GameUICanvas/Menu/ExitBtn", "GameUICanvas/Menu/SettingBtn"}};
constexpr std::string_view kRestaurantPanels = "MainPanel";
constexpr std::string_view kLevelButton = "MainPanel/levelBtn";
constexpr std::string_view kLeaveButton = "Gamepanel_exit/Body/row/ExitBtn";

bool Lists(const std::string& panels, std::string_view panel) {
  return fmt::format(",{},", panels).find(fmt::format(",{},", panel)) != std::string::npos;
}

/// Opens or closes the menu that an opening's button lies in, unless it is so already; false if the screen
/// did not come to rest after.
bool ToggleMenu(TappedGame& game, const Opening& opening, const std::string& base, bool open) {
  if (!game.AwaitRest(base)) return false;
  if (game.Where(std::string(opening.button)).has_value() == open) return true;
  if (const auto menu = game.Where(std::string(opening.menu))) TapAt(game, *menu);
  return game.AwaitRest(base);
}

/// Taps a button over a screen at rest and times the frames until the screen shows its panel.
Latency TimeOpening(TappedGame& game, const Opening& opening, std::string_view round,
                    const std::string& base) {
  Latency wait{fmt::format("{} ({})", opening.panel, round)};
  if (!game.AwaitRest(base)) return wait.fault = "the screen never came to rest", wait;
  if (!opening.menu.empty() && !ToggleMenu(game, opening, base, true))
    return wait.fault = "the menu never came to rest", wait;
  std::string why;
  const auto point = game.Where(std::string(opening.button), &why);
  if (!point) return wait.fault = why, wait;
  const Tap tap = TapAt(game, *point);
  const auto& frames = game.Frames();
  const Frame before = frames[tap.before];
  if (!game.Await(kShowBound, [&](const Frame& frame) { return Change(before, frame) >= kShown; }))
    return wait.fault = fmt::format("not shown within {} s", kShowBound), wait;
  const std::size_t shown = frames.size() - 1;
  if (!game.Await(kShowBound, [&](const Frame& frame) { return Lists(frame.panels, opening.panel); })) {
    return wait.fault = fmt::format("{} showed instead", frames.back().panels), wait;
  }
  Count(frames, shown, tap.releaseHanded, tap.release, wait.frames, wait.milliseconds);
  Count(frames, shown, tap.pressHanded, tap.press, wait.framesFromPress, wait.millisecondsFromPress);
  // Opened, and left for a second, as a player would look at it.
  game.Await(1, [](const Frame&) { return false; });
  game.Order("close");
  if (!opening.menu.empty()) ToggleMenu(game, opening, base, false);
  return wait;
}

/// The frames of [from, to) less than half as dark as the covers before and after them.
int BareFrames(const std::vector<Frame>& frames, std::size_t from, std::size_t to) {
  int bare = 0;
  for (std::size_t at = from; at < to; ++at) {
    float before = 0, after = 0;
    for (std::size_t i = from; i < at; ++i) before = std::max(before, frames[i].darkness);
    for (std::size_t i = at + 1; i < to; ++i) after = std::max(after, frames[i].darkness);
    bare += frames[at].darkness < std::min(before, after) / 2;
  }
  return bare;
}

/// From a tap on 闯关 to the level's first frame that takes taps.
Latency TimeEntering(TappedGame& game, std::string_view round) {
  Latency wait{fmt::format("闯关 ({})", round)};
  if (!game.AwaitRest(std::string(kRestaurantPanels)))
    return wait.fault = "the screen never came to rest", wait;
  const auto point = game.Where(std::string(kLevelButton));
  if (!point) return wait.fault = "闯关 cannot be tapped", wait;
  const Tap tap = TapAt(game, *point);
  const auto& frames = game.Frames();
  if (!game.Await(kLevelBound, [](const Frame& frame) { return frame.turn != Turn::None; })) {
    return wait.fault = fmt::format("the level took no taps within {} s, showing {}", kLevelBound,
                                    frames.back().panels),
           wait;
  }
  const std::size_t ready = frames.size() - 1;
  Count(frames, ready, tap.releaseHanded, tap.release, wait.frames, wait.milliseconds);
  Count(frames, ready, tap.pressHanded, tap.press, wait.framesFromPress, wait.millisecondsFromPress);
  wait.blackFrames = static_cast<int>(std::count_if(frames.begin() + tap.before, frames.end(), IsBlack));
  wait.bareFrames = BareFrames(frames, tap.before + 1, frames.size());
  return wait;
}

/// Taps on a panel's close button at many moments of its fade in, from its opening's release on.
struct FadeTaps {
  int tries = 0, unclear = 0, dead = 0, unseenPressed = 0;
  std::string fault;
};

/// The close button of the panel that the opening opens, and how long after the opening's release to tap it.
constexpr std::pair<Opening, std::string_view> kFaded[] = {
    {{"LlimitPanel", "MainPanel/limitBtn"}, "LlimitPanel/exitBtn"},
    {{"MyWallet", "BigCoinListen/ClickBtn"}, "MyWallet/Closebtn"}};
/// Tries at kFadeStep apart from the release, then from the first frame that shows the button on.
constexpr int kFadeTries = 14, kEarlyTries = 4;
constexpr double kFadeStep = 0.015;

/// Whether the watched node showed in the last frame presented before the time, or nothing if it is unclear.
std::optional<bool> ShownAt(const std::vector<Frame>& frames, std::int64_t time) {
  const auto after = std::ranges::find_if(frames, [&](const Frame& frame) { return frame.time >= time; });
  if (after == frames.begin()) return std::nullopt;
  return std::prev(after)->seen > 0;
}

void TapFading(TappedGame& game, const Opening& opening, std::string_view close, const std::string& base,
               FadeTaps& taps) {
  if (!game.AwaitRest(base)) return void(taps.fault = "the screen never came to rest");
  const auto opener = game.Where(std::string(opening.button));
  if (!opener) return void(taps.fault = fmt::format("{} cannot be tapped", opening.button));
  TapAt(game, *opener);
  game.Await(1, [](const Frame&) { return false; });
  const auto point = game.Where(std::string(close));
  game.Order("close");
  if (!point) return void(taps.fault = fmt::format("{} cannot be tapped", close));
  game.Order(fmt::format("watch {}", close));
  for (int attempt = 0; attempt < kFadeTries; ++attempt) {
    if (!game.AwaitRest(base)) return void(taps.fault = "the screen never came to rest");
    const Tap opened = TapAt(game, *opener);
    Run({"xdotool", "mousemove", std::to_string(point->first), std::to_string(point->second)});
    if (attempt < kEarlyTries) {
      const auto at = Clock::time_point(std::chrono::microseconds(opened.release)) +
                      std::chrono::microseconds(std::lround(attempt * kFadeStep * 1e6));
      while (Clock::now() < at) game.NextFrame();
    } else {
      // From the first frame that shows the button, faintest first, a frame later every second try.
      game.Await(kShowBound, [](const Frame& frame) { return frame.seen > 0; });
      for (int frame = 0; frame < (attempt - kEarlyTries) / 2; ++frame) game.NextFrame();
    }
    const std::int64_t start = Microseconds(Clock::now());
    const std::int64_t pressed = Run({"xdotool", "mousedown", "1"});
    const auto releasing = Clock::now() + kPressed;
    while (Clock::now() < releasing) game.NextFrame();
    Run({"xdotool", "mouseup", "1"});
    game.Await(0.6, [](const Frame&) { return false; });
    const bool closed = !Lists(game.Frames().back().panels, opening.panel);
    const auto early = ShownAt(game.Frames(), start), late = ShownAt(game.Frames(), pressed);
    ++taps.tries;
    if (!early || !late || *early != *late) {
      ++taps.unclear;
    } else {
      taps.dead += *early && !closed;
      taps.unseenPressed += !*early && closed;
    }
    fmt::print(stderr, "taps: fading {}: {} ms after, {}, {}\n", opening.panel,
               (start - opened.release) / 1000,
               early && late && *early == *late ? (*early ? "seen" : "unseen") : "unclear",
               closed ? "closed" : "stayed");
    if (!closed) game.Order("close");
  }
  game.Order("watch ");
}

/// Plays the level through X, with good moves or poor ones, until a panel that its end brings shows; why not,
/// if it did not.
std::string PlayUntil(TappedGame& game, std::string_view end, bool poor) {
  const auto ended = [&](const Frame& frame) { return Lists(frame.panels, end); };
  for (int move = 0; move < kMostMoves && !ended(game.Frames().back()); ++move) {
    // The last move's award takes a while; a panel that comes by itself is closed.
    int covered = 0;
    const auto turn = [&](const Frame& frame) {
      if (frame.panels.empty() || ended(frame)) covered = 0;
      if (++covered % kRestFrames == 0 && !frame.panels.empty() && !ended(frame)) game.Order("close");
      return frame.turn == Turn::Board || ended(frame);
    };
    if (!game.Await(kLevelBound, turn)) return "the board took no taps";
    if (ended(game.Frames().back())) break;
    // The board may still be settling.
    std::optional<std::pair<int, int>> cell;
    const auto settled = After(kShowBound);
    while (!(cell = game.Move(poor)) && !ended(game.Frames().back()) && Clock::now() < settled)
      game.NextFrame();
    if (ended(game.Frames().back())) break;
    if (!cell) return "the bot found no move";
    TapAt(game, *cell);
  }
  if (!game.Await(kLevelBound, ended))
    return fmt::format("{} did not show, but {}", end, game.Frames().back().panels);
  return "";
}

/// Where a button is once it can be tapped, looked at for a second first, as a player would; why not, if it
/// could not be tapped within the bound.
std::optional<std::pair<int, int>> AwaitButton(TappedGame& game, const std::string& button,
                                               std::string& why) {
  game.Await(1, [](const Frame&) { return false; });
  const auto deadline = After(kShowBound);
  std::optional<std::pair<int, int>> point;
  while (!(point = game.Where(button, &why)) && Clock::now() < deadline) game.NextFrame();
  if (!point) why = fmt::format("{} cannot be tapped: {}", button, why);
  return point;
}

/// Taps each button and waits for its panel to show; why not, if one did not.
std::string TapOnTo(TappedGame& game, std::initializer_list<std::pair<std::string, std::string_view>> steps) {
  for (const auto& [button, panel] : steps) {
    std::string why;
    const auto point = AwaitButton(game, button, why);
    if (!point) return why;
    TapAt(game, *point);
    if (!game.Await(kLevelBound, [&](const Frame& frame) { return Lists(frame.panels, panel); }))
      return fmt::format("{} did not open {}", button, panel);
  }
  return "";
}

/// The level played through X to its win and the win panel, then 下一关 tapped: the frames from its release
/// to the next level's first frame that takes taps, and those between the covers from the win's envelope on.
/// A win that completes a round of wins goes through the prize wheel: spun, its prize taken and left.
Latency TimeNextLevel(TappedGame& game) {
  Latency wait{"下一关"};
  if (std::string why = PlayUntil(game, "HB_OpenPanel", false); !why.empty())
    return wait.fault = "the level was not won: " + why, wait;
  const std::size_t won = game.Frames().size() - 1;
  // The envelope opened, and its money collected.
  if (std::string why = TapOnTo(game, {{"HB_OpenPanel/Btn_Open_Button", "HB_Infopanel"},
                                       {"HB_Infopanel/Btn_Collect_Button", "Gamepanel_win_pb"}});
      !why.empty())
    return wait.fault = why, wait;
  std::string next = "Gamepanel_win_pb/ContinueBtn", why;
  game.Await(1, [](const Frame&) { return false; });
  if (game.Where("Gamepanel_win_pb/GotoLotteryBtn")) {
    wait.name = "the prize wheel and 下一关";
    // Its prize taken, the wheel offers a spin for a video, and the way on after a while.
    why = TapOnTo(game, {{"Gamepanel_win_pb/GotoLotteryBtn", "Gamepanel_tabel_pb"},
                         {"Gamepanel_tabel_pb/ClickBtn", "LotteryRewardPanel"},
                         {"LotteryRewardPanel/GetBtn", "Gamepanel_tabel_pb"}});
    if (!why.empty()) return wait.fault = why, wait;
    next = "Gamepanel_tabel_pb/CloseBtn";
  }
  const auto point = AwaitButton(game, next, why);
  if (!point) return wait.fault = why, wait;
  const Tap tap = TapAt(game, *point);
  const auto& frames = game.Frames();
  if (!game.Await(kLevelBound, [](const Frame& frame) { return frame.turn != Turn::None; }))
    return wait.fault = fmt::format("the next level took no taps within {} s", kLevelBound), wait;
  const std::size_t ready = frames.size() - 1;
  Count(frames, ready, tap.releaseHanded, tap.release, wait.frames, wait.milliseconds);
  Count(frames, ready, tap.pressHanded, tap.press, wait.framesFromPress, wait.millisecondsFromPress);
  wait.blackFrames = static_cast<int>(std::count_if(frames.begin() + tap.before, frames.end(), IsBlack));
  wait.bareFrames = BareFrames(frames, won, frames.size());
  return wait;
}

/// Closes the level's opening hint, if it shows, with a tap.
void StartPlaying(TappedGame& game) {
  if (game.Frames().back().turn == Turn::Hint) {
    if (const auto centre = game.Where(std::string(kScreen))) TapAt(game, *centre);
  }
  game.Await(kLevelBound, [](const Frame& frame) { return frame.turn == Turn::Board; });
}

/// Back to the restaurant, through the menu and the exit dialog: the frames from the release of the dialog's
/// exit to the restaurant at rest.
Latency Leave(TappedGame& game) {
  Latency wait{"the exit dialog to the restaurant"};
  const Opening& exit = kLevel[std::size(kLevel) - 1];
  ToggleMenu(game, exit, "", true);
  if (const auto point = game.Where(std::string(exit.button))) TapAt(game, *point);
  if (!game.AwaitRest(std::string(exit.panel)))
    return wait.fault = "the exit dialog never came to rest", wait;
  const auto point = game.Where(std::string(kLeaveButton));
  if (!point) return wait.fault = "the exit cannot be tapped", wait;
  const Tap tap = TapAt(game, *point);
  if (!game.AwaitRest(std::string(kRestaurantPanels)))
    return wait.fault = fmt::format("the restaurant did not come to rest within {} s", kRestBound), wait;
  const auto& frames = game.Frames();
  Count(frames, frames.size() - 1, tap.releaseHanded, tap.release, wait.frames, wait.milliseconds);
  wait.bareFrames = BareFrames(frames, tap.before + 1, frames.size());
  return wait;
}

/// The level played through X with poor moves until they run out, and from its no-moves panel on to the fail
/// panel and back to the restaurant: the frames from the release of the fail panel's exit to the restaurant
/// at rest, and those between the covers from the no-moves panel on.
Latency TimeFailing(TappedGame& game) {
  Latency wait{"no moves, the fail panel and the restaurant"};
  if (std::string why = PlayUntil(game, "Gamepanel_noStep", true); !why.empty())
    return wait.fault = "the moves did not run out: " + why, wait;
  if (!game.AwaitRest("Gamepanel_noStep")) return wait.fault = "the no-moves panel never came to rest", wait;
  const std::size_t from = game.Frames().size() - 1;
  for (const std::string_view panel : {"Gamepanel_noStep", "Gamepanel_faild"}) {
    const std::string exit = fmt::format("{}/exitBtn_Button", panel);
    const auto point = game.Where(exit);
    if (!point) return wait.fault = fmt::format("{} cannot be tapped", exit), wait;
    const Tap tap = TapAt(game, *point);
    const std::string next(panel == "Gamepanel_faild" ? kRestaurantPanels : "Gamepanel_faild");
    if (!game.AwaitRest(next))
      return wait.fault = fmt::format("{} did not come to rest within {} s", next, kRestBound), wait;
    const auto& frames = game.Frames();
    Count(frames, frames.size() - 1, tap.releaseHanded, tap.release, wait.frames, wait.milliseconds);
  }
  wait.bareFrames = BareFrames(game.Frames(), from, game.Frames().size());
  return wait;
}

/// A customer's envelope in the restaurant, opened, and what it held collected: the frames from the release
/// of the collecting tap to the restaurant at rest, and those between the covers from the envelope at rest
/// on.
Latency TimeEnvelope(TappedGame& game) {
  Latency wait{"a customer's envelope, what it held and the restaurant"};
  const std::string restaurant(kRestaurantPanels);
  game.Order("envelope");
  // Its rays turn as long as it shows.
  std::string why;
  const auto open = AwaitButton(game, "OpenRedPopup3/btnOpen2", why);
  if (!open) return wait.fault = why, wait;
  const std::size_t from = game.Frames().size() - 1;
  TapAt(game, *open);
  if (!game.Await(kLevelBound, [](const Frame& frame) { return Lists(frame.panels, "RedTwoPopup"); }))
    return wait.fault = "the envelope did not open what it held", wait;
  const auto point = AwaitButton(game, "RedTwoPopup/btnClose2", why);
  if (!point) return wait.fault = why, wait;
  const Tap tap = TapAt(game, *point);
  if (!game.AwaitRest(restaurant))
    return wait.fault = fmt::format("the restaurant did not come to rest within {} s", kRestBound), wait;
  const auto& frames = game.Frames();
  Count(frames, frames.size() - 1, tap.releaseHanded, tap.release, wait.frames, wait.milliseconds);
  wait.bareFrames = BareFrames(frames, from, frames.size());
  return wait;
}

/// A game started again a day after it was left: the frames from its first to the welcome back at rest, as
/// the restaurant's curtain lifts onto it.
Latency TimeReturning(TappedGame& game) {
  Latency wait{"launch onto the welcome back"};
  const std::string welcome = fmt::format("{},OutLinePanel", kRestaurantPanels);
  if (!game.Await(kStartBound, [&](const Frame& frame) { return frame.panels == welcome; }))
    return wait.fault = fmt::format("no welcome back within {} s", kStartBound), wait;
  if (!game.AwaitRest(welcome)) return wait.fault = "the welcome back never came to rest", wait;
  const auto& frames = game.Frames();
  wait.bareFrames = BareFrames(frames, 0, frames.size());
  wait.milliseconds = (frames.back().time - frames.front().time) / 1e3;
  return wait;
}

void Log(const Latency& wait) {
  if (wait.fault.empty()) {
    fmt::print(
        stderr,
        "taps: {}: {} frames, {:.0f} ms from the release; {} frames, {:.0f} ms from the press; {} black\n",
        wait.name, wait.frames, wait.milliseconds, wait.framesFromPress, wait.millisecondsFromPress,
        wait.blackFrames);
  } else {
    fmt::print(stderr, "taps: {}: {}\n", wait.name, wait.fault);
  }
  std::fflush(stderr);
}

/// Each panel of the restaurant opened twice (not in the tall window, which walks the chains only), a level
/// entered, each of its panels opened twice (the same), won, left, entered again and lost.
void TapThrough(TappedGame& game, bool tall, std::vector<Latency>& panels, std::vector<Latency>& levels,
                std::vector<Latency>& covers, FadeTaps& fading) {
  const auto time = [](std::vector<Latency>& waits, Latency wait) {
    Log(wait);
    waits.push_back(std::move(wait));
  };
  const std::string restaurant(kRestaurantPanels);
  if (!game.Await(kStartBound, [&](const Frame& frame) { return frame.panels == restaurant; }))
    throw EngineError("the restaurant did not open within {} s", kStartBound);
  const std::string shape = fmt::format("{}x{}", kTallWidth, kTallHeight);
  if (tall && game.Frames().back().size != shape)
    throw EngineError("the window is {}, not {}", game.Frames().back().size, shape);
  const bool openings = !tall;
  const auto openTwice = [&](const Opening& opening, const std::string& base, std::string_view place) {
    for (const std::string_view round : {"first", "second"})
      time(panels, TimeOpening(game, opening, fmt::format("{}{}", place, round), base));
  };
  if (openings)
    for (const Opening& opening : kRestaurant) openTwice(opening, restaurant, "");
  TapFading(game, kFaded[0].first, kFaded[0].second, restaurant, fading);
  time(covers, TimeEnvelope(game));
  time(levels, TimeEntering(game, "first"));
  StartPlaying(game);
  if (openings)
    for (const Opening& opening : kLevel) openTwice(opening, "", "in a level, ");
  TapFading(game, kFaded[1].first, kFaded[1].second, "", fading);
  time(levels, TimeNextLevel(game));
  StartPlaying(game);
  time(covers, Leave(game));
  time(levels, TimeEntering(game, "second"));
  StartPlaying(game);
  time(covers, TimeFailing(game));
}

/// What a figure counts of a wait: frames, and milliseconds.
using Score = std::pair<int, double> (*)(const Latency&);

/// The worst, with the next few and any that could not be measured.
void PrintWorst(std::vector<Latency> waits, std::string_view what, Score score, std::optional<double> target,
                std::optional<double> goal, std::string_view note) {
  const auto unmeasured =
      std::ranges::stable_partition(waits, [](const Latency& wait) { return wait.fault.empty(); });
  std::string faults;
  for (const Latency& wait : unmeasured) faults += fmt::format("; {}: {}", wait.name, wait.fault);
  waits.erase(unmeasured.begin(), unmeasured.end());
  if (waits.empty()) return fmt::print("{}: NOT MEASURED{}\n", what, faults);
  std::ranges::stable_sort(waits, std::greater<>(), score);
  const auto over = std::ranges::count_if(
      waits, [&](const Latency& wait) { return target && score(wait).first > *target; });
  std::string worst = fmt::format("{} of {}", note, waits.size());
  if (target) worst += fmt::format(", {} over {}", over, *target);
  worst += "; worst:";
  for (const Latency& wait : waits | std::views::take(6))
    worst += fmt::format("{} {} {} ({:.0f} ms)", worst.ends_with(':') ? "" : ",", wait.name,
                         score(wait).first, score(wait).second);
  // A run that could not measure every case meets no target, though it may miss one.
  if (!faults.empty()) worst += "; NOT MEASURED" + faults;
  if (!faults.empty() && over == 0) target = goal = std::nullopt;
  Print({fmt::format("{}: {}", what, waits.front().name), static_cast<double>(score(waits.front()).first),
         "fr", target, goal, worst});
}

}  // namespace

void MeasureTaps() {
  const VirtualDisplay display(kDesktop);
  const fs::path folder = Sibling("bench-taps");
  std::vector<Latency> panels, levels, covers;
  FadeTaps fading;
  // In the window of the canvas's shape, and then with its chains only, in a new game, in a tall one.
  for (const bool tall : {false, true}) {
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::size_t measured[] = {levels.size(), covers.size()};
    try {
      {
        TappedGame game(folder, tall);
        TapThrough(game, tall, panels, levels, covers, fading);
      }
      // The same saves, started again.
      fs::remove(folder / "orders");
      TappedGame again(folder, tall);
      covers.push_back(TimeReturning(again));
      Log(covers.back());
    } catch (const EngineError& error) {
      // What came after was not measured, so no target is judged.
      for (std::vector<Latency>* waits : {&panels, &levels, &covers})
        waits->push_back({.name = "the rest", .fault = fmt::format("the run stopped: {}", error.what())});
    }
    if (!tall) continue;
    for (auto [waits, from] : {std::pair(&levels, measured[0]), std::pair(&covers, measured[1])}) {
      for (Latency& wait : *waits | std::views::drop(from))
        wait.name += fmt::format(", {}x{}", kTallWidth, kTallHeight);
    }
  }
  fs::remove_all(folder);
  const Score fromRelease = [](const Latency& wait) { return std::pair(wait.frames, wait.milliseconds); };
  const Score fromPress = [](const Latency& wait) {
    return std::pair(wait.framesFromPress, wait.millisecondsFromPress);
  };
  const Score black = [](const Latency& wait) { return std::pair(wait.blackFrames, wait.milliseconds); };
  PrintWorst(panels, "tap to shown", fromRelease, kFramesTarget, kFramesGoal,
             "frames from the release, first and second openings");
  PrintWorst(panels, "from the press", fromPress, {}, {}, "frames from the press");
  PrintWorst(levels, "闯关 to taps", fromRelease, {}, {}, "frames from the release, two entries and 下一关");
  PrintWorst(levels, "black frames", black, kBlackTarget, kBlackTarget,
             "from 闯关 to the level's first frame that takes taps");
  const Score bare = [](const Latency& wait) { return std::pair(wait.bareFrames, wait.milliseconds); };
  PrintWorst(
      levels, "bare between covers", bare, 0, 0,
      "frames from 闯关, and from a win's envelope through its money, the win panel (in the tall window the "
      "prize wheel too) and 下一关, to the level's taps (through its intro and first-play hint) less than "
      "half as dark as the covers on either side");
  PrintWorst(
      covers, "bare at launch and leaving", bare, 0, 0,
      "frames from a start onto the welcome back, from a customer's envelope through what it held to the "
      "restaurant at rest, from the exit dialog to the restaurant, and from a level's no-moves panel through "
      "its fail panel to the restaurant, less than half as dark as the covers on either side");
  const std::string tried =
      fmt::format("{} taps on a close button as its panel fades in, {} unclear{}", fading.tries,
                  fading.unclear, fading.fault.empty() ? "" : "; NOT MEASURED: " + fading.fault);
  const bool measured = fading.fault.empty() && fading.tries > fading.unclear;
  Print({"dead taps on what showed", static_cast<double>(fading.dead), "",
         measured ? std::optional(0.0) : std::nullopt, measured ? std::optional(0.0) : std::nullopt, tried});
  Print({"taps on what had not shown", static_cast<double>(fading.unseenPressed), "",
         measured ? std::optional(0.0) : std::nullopt, measured ? std::optional(0.0) : std::nullopt, tried});
}

}  // namespace simmer
