/*
 * Steps a game world frame by frame as the command-line options ask and reports on it as lines of
 * JSON. parse_options and read_script turn the arguments and the input file into maps keyed by
 * frame number; run_replay builds the world, then looks each frame up in those maps. Within a
 * frame the order is fixed: script events, spawns, the bot's pointer events, one world step,
 * screenshots, sound, dumps, and last the --until check. A bad option or script ends the run with
 * status 2 before a world exists.
 */
#include "tools/replay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <ostream>
#include <sstream>

#include "assets/assets.h"
#include "enemies/registry.h"
#include "enemies/castle_egg.h"
#include "enemies/cr_par.h"
#include "mission/main.h"
#include "mission/mission_objects.h"
#include "mission/player.h"
#include "mission/weapons/weapon.h"
#include "frontend/game_start.h"
#include "platform/audio.h"
#include "platform/file_writer.h"
#include "platform/sdl/sdl_canvas.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "tools/json_sink.h"

#include <unistd.h>

namespace tools {

namespace {

// One line of the input script. x and y stay 0 for back, which has no position.
struct InputEvent {
    enum class Kind { press, move, release, back } kind;
    double x = 0, y = 0;
};

// The parsed command line. The maps are multimaps because a frame may have several shots, dumps or
// spawns; entries of one frame keep the order in which they were given.
struct Options {
    std::filesystem::path data;
    std::string room;
    std::uint64_t seed = 1;
    long frames = 1;
    std::optional<std::filesystem::path> input;
    std::multimap<long, std::filesystem::path> shots;
    std::multimap<long, std::string> dumps;
    bool bot = false;
    struct Spawn {
        std::string object;
        double x = 0, y = 0;
    };
    std::multimap<long, Spawn> spawns;
    std::optional<std::string> until;
    // Tells an explicit --frames 1 from the default of 1, since only the default gives way to
    // until_frames.
    bool frames_given = false;
    bool help = false;
};

// With --until and no --frames, the run may last this long (over four hours of game time).
constexpr long until_frames = 1000000;

// The defaults quoted here repeat those in Options and until_frames, and the flags repeat those in
// parse_options; change them together.
constexpr std::string_view usage =
    "usage: linehold-replay --data DIR --room NAME [options]\n"
    "  --data DIR             the data folder (save.ini, tmp.ini)\n"
    "  --room NAME            the room to start in\n"
    "  --seed N               the random seed (1)\n"
    "  --frames N             frames to run (1; 1000000 with --until)\n"
    "  --until ROOM           end after the first frame that leaves the run in ROOM\n"
    "  --input FILE           input script: lines FRAME press|move|release X Y, FRAME back\n"
    "  --bot                  a finger that plays toward the mode's goal\n"
    "  --shot FRAME=FILE.png  a screenshot after that frame (repeatable)\n"
    "  --dump FRAME=OBJECT    the fields of every OBJECT (or global) after that frame (repeatable)\n"
    "  --spawn FRAME=OBJECT@X,Y  an enemy made before that frame (repeatable)\n"
    "  --help                 this text\n";

template <class T>
bool parse_number(std::string_view s, T& out) {
    // from_chars takes no leading space or plus sign and ignores the locale. Asking that it stop
    // exactly at the end refuses trailing text: "12" passes, "12x" and "" do not.
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, out);
    return ec == std::errc() && p == end;
}

// "FRAME=VALUE"
bool parse_frame_pair(std::string_view s, long& frame, std::string& value) {
    // Splits at the first '=', so "30=a=b.png" gives frame 30 and the value "a=b.png". An empty
    // value, as in "30=", is refused, and so is a frame below 1, because the run counts its frames
    // from 1.
    const auto eq = s.find('=');
    if (eq == std::string_view::npos || eq + 1 >= s.size()) return false;
    if (!parse_number(s.substr(0, eq), frame) || frame < 1) return false;
    value = std::string(s.substr(eq + 1));
    return true;
}

// A picture can be written there: an existing, writable folder, and not a folder itself.
std::optional<std::string> check_shot_path(const std::filesystem::path& path) {
    std::error_code ec;
    // A bare file name such as "a.png" has an empty parent path, which stands for the current
    // folder. Checking before the run means a mistyped folder is reported at once and not after
    // many frames.
    const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
    if (!std::filesystem::is_directory(folder, ec)) return "cannot write --shot " + path.string() + ": no such folder";
    if (std::filesystem::is_directory(path, ec)) return "cannot write --shot " + path.string() + ": it is a folder";
    if (::access(folder.c_str(), W_OK) != 0) return "cannot write --shot " + path.string() + ": folder not writable";
    return std::nullopt;
}

// An error to print; with_usage asks for the usage text after it, which parse_options does only
// for an unknown argument.
struct Problem {
    std::string line;
    bool with_usage = false;
};

// Fills o from args and returns the first problem found, or nullopt. Options are read from left to
// right: when a flag that holds one value is repeated the last one wins, while --shot, --dump and
// --spawn add up.
std::optional<Problem> parse_options(const std::vector<std::string>& args, Options& o) {
    static constexpr std::string_view with_value[] = {"--data",  "--room", "--seed", "--frames", "--input",
                                                      "--shot",  "--dump", "--spawn", "--until"};
    bool have_data = false, have_room = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--bot") {
            o.bot = true;
            continue;
        }
        if (a == "--help") {
            // Returns before the checks for --data and --room, so --help works alone. A bad
            // argument to the left of it is still reported first.
            o.help = true;
            return std::nullopt;
        }
        // Tested before the value is fetched, so an unknown word at the very end is called unknown
        // and not said to lack a value.
        if (std::find(std::begin(with_value), std::end(with_value), a) == std::end(with_value))
            return Problem{"unknown argument: " + a, true};
        if (i + 1 >= args.size()) return Problem{"missing value after " + a};
        const std::string& v = args[++i];
        if (a == "--data") {
            o.data = v;
            have_data = true;
        } else if (a == "--room") {
            o.room = v;
            have_room = true;
        } else if (a == "--seed") {
            if (!parse_number(v, o.seed)) return Problem{"bad --seed: " + v};
        } else if (a == "--frames") {
            if (!parse_number(v, o.frames) || o.frames < 0) return Problem{"bad --frames: " + v};
            o.frames_given = true;
        } else if (a == "--until") {
            o.until = v;
        } else if (a == "--input") {
            o.input = v;
        } else if (a == "--shot") {
            long f = 0;
            std::string path;
            if (!parse_frame_pair(v, f, path)) return Problem{"bad --shot (want FRAME=PATH.png): " + v};
            if (auto bad = check_shot_path(path)) return Problem{*bad};
            o.shots.emplace(f, path);
        } else if (a == "--spawn") {
            long f = 0;
            std::string what;
            Options::Spawn sp;
            const auto at = v.find('@'), comma = v.find(',');
            if (!parse_frame_pair(v, f, what) || at == std::string::npos || comma == std::string::npos || comma < at)
                return Problem{"bad --spawn (want FRAME=OBJECT@X,Y): " + v};
            // The text before '=' has parsed as a whole number, so '@' must come after it. For
            // "5=egg@10,20" the '=' is at 1, '@' at 5 and ',' at 8: the object is the 3 characters
            // from 2, "egg", x is "10" and y is "20".
            sp.object = v.substr(v.find('=') + 1, at - v.find('=') - 1);
            if (!parse_number(std::string_view(v).substr(at + 1, comma - at - 1), sp.x) ||
                !parse_number(std::string_view(v).substr(comma + 1), sp.y))
                return Problem{"bad --spawn (want FRAME=OBJECT@X,Y): " + v};
            // from_chars reads "inf" and "nan" as valid doubles, so they have to be turned away
            // separately.
            if (!std::isfinite(sp.x) || !std::isfinite(sp.y))
                return Problem{"bad --spawn position (not a finite number): " + v};
            o.spawns.emplace(f, sp);
        } else {
            // Only --dump gets here, because with_value lets no other flag through. A flag added
            // to that list needs its own branch above, or its value would be read as a dump.
            long f = 0;
            std::string object;
            if (!parse_frame_pair(v, f, object)) return Problem{"bad --dump (want FRAME=OBJECT): " + v};
            if (object != "global" && !platform::is_object_type_name(object))
                return Problem{"no object " + object + " (--dump " + v + ")"};
            o.dumps.emplace(f, object);
        }
    }
    if (!have_data) return Problem{"missing --data DIR (see --help)"};
    if (!have_room) return Problem{"missing --room NAME (see --help)"};
    // Must come before the range check below, which compares against the final o.frames.
    if (o.until && !o.frames_given) o.frames = until_frames;
    std::error_code ec;
    if (!std::filesystem::is_directory(o.data, ec)) return Problem{"no such folder: " + o.data.string()};
    if (o.input && std::filesystem::is_directory(*o.input, ec)) return Problem{"--input is a folder: " + o.input->string()};
    // What is asked for a frame the run never reaches would silently not happen.
    auto last = [](const auto& by_frame) { return by_frame.empty() ? 0L : by_frame.rbegin()->first; };
    // The maps are sorted by frame, so the last key is the largest; an empty map gives 0, which is
    // never past the end. For example, --shot 50=a.png without --frames or --until is refused,
    // because 50 is more than the default of 1.
    for (const auto& [flag, frame] : {std::pair{"--shot", last(o.shots)}, std::pair{"--dump", last(o.dumps)},
                                      std::pair{"--spawn", last(o.spawns)}})
        if (frame > o.frames)
            return Problem{std::string(flag) + " at frame " + std::to_string(frame) + " is past --frames " +
                           std::to_string(o.frames)};
    return std::nullopt;
}

// Lines "FRAME press X Y", "FRAME move X Y", "FRAME release X Y", "FRAME back"; '#' starts a comment.
std::optional<std::string> read_script(const std::filesystem::path& path, std::multimap<long, InputEvent>& out) {
    std::ifstream in(path);
    if (!in) return "cannot read input script: " + path.string();
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        // The comment is cut off first, so a line holding nothing else reads as blank and is
        // skipped below. It still counts in number, which keeps the reported line numbers true to
        // the file.
        if (const auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream words(line);
        std::string frame_text, verb;
        if (!(words >> frame_text)) continue;
        long frame = 0;
        const auto bad = [&] { return "input script line " + std::to_string(number) + ": " + line; };
        if (!parse_number(std::string_view(frame_text), frame) || frame < 1 || !(words >> verb)) return bad();
        InputEvent e{InputEvent::Kind::back};
        if (verb == "back") {
            e.kind = InputEvent::Kind::back;
        } else {
            if (verb == "press") e.kind = InputEvent::Kind::press;
            else if (verb == "move") e.kind = InputEvent::Kind::move;
            else if (verb == "release") e.kind = InputEvent::Kind::release;
            else return bad();
            if (!(words >> e.x >> e.y)) return bad();
        }
        // Anything left after the expected words makes the line bad, such as a position after back
        // or a third number after press.
        std::string extra;
        if (words >> extra) return bad();
        // Lines need not be sorted by frame. Events of the same frame keep their order in the
        // file, so a press and a release on one frame arrive as written.
        out.emplace(frame, e);
    }
    return std::nullopt;
}

// The bot's finger plays toward the mode's goal. A creature close to the player's line comes
// first; with none, the Hunter's egg nearest the line, or the Siege castle; otherwise the live
// enemy lowest on the field (more than 50 pixels down). An egg already hit is finished even past
// a creature at the line, since an egg left alone hatches. It follows its target, plays RAGE on
// the mode's goal when it is ready, takes up a loaded weapon while the one in hand waits, and
// lifts the finger when it has no target, also beside a script, whose events apply as they come.
class Bot {
public:
    // Sends the pointer events for the frame about to run. Targets and buttons are in world
    // coordinates, while the events are relative to the view, hence the subtractions: a target at
    // x 700 with view_x at 200 is pressed at 500. Without a mission::main there is no target.
    void before_frame(platform::World& world) {
        const mission::main* m = world.find<mission::main>();
        const auto aim = m ? target(world, *m) : std::nullopt;
        // The finger counts as down if the world reports it so, or if the bot pressed it on an
        // earlier frame. It then needs a move, or a release before the next press.
        const bool down = world.pointer().down || pressing_;
        if (aim) {
            const double x = aim->x - world.view_x(), y = aim->y - world.view_y();
            // The rage button is tried only for a goal and goes before a change of weapon; at most
            // one button is tapped per frame.
            const platform::Instance* button = aim->goal ? rage_button(world) : nullptr;
            if (!button) button = loaded_spare(world, *m);
            if (button) {
                // A tap on the button, then back on the target, all in this frame.
                if (down) lift(world);
                const double bx = button->x - world.view_x(), by = button->y - world.view_y();
                world.push_pointer({platform::PointerKind::press, bx, by});
                world.push_pointer({platform::PointerKind::release, bx, by});
                world.push_pointer({platform::PointerKind::press, x, y});
            } else {
                world.push_pointer({down ? platform::PointerKind::move : platform::PointerKind::press, x, y});
            }
            pressing_ = true;
        } else if (pressing_) {
            pressing_ = false;
            lift(world);
        }
    }

private:
    struct Aim {
        double x, y;
        bool goal = false;  // the mode's goal rather than a creature
    };

    // Below this a creature is within reach of the player's line (1000), and the goal waits.
    static constexpr double near_line = 850;
    // The castle stands at the top edge; its body hangs this far below its origin.
    static constexpr double castle_body = 80;

    static void lift(platform::World& world) {
        const platform::Pointer& p = world.pointer();
        world.push_pointer({platform::PointerKind::release, p.x - world.view_x(), p.y - world.view_y()});
    }

    static const platform::Instance* rage_button(platform::World& world) {
        const mission::player* p = world.find<mission::player>();
        if (!p || p->rage_ready != 1) return nullptr;
        return world.find<mission::obj_rage>();
    }

    static bool ready(const mission::weapon& w) { return w.en == 1 && w.redy == 1 && w.mg >= 1; }

    // The wheel of a weapon ready to shoot when the one in hand is not, else none.
    static const platform::Instance* loaded_spare(platform::World& world, const mission::main& m) {
        // The loop collects two separate facts, whether the selected weapon is not ready and which
        // other slot is the first ready one, so the slot order of the two does not matter. If slot
        // 0 is selected but not ready and slots 1 and 2 are, spare is 1. With no weapon selected
        // waiting stays false and nothing is tapped.
        int spare = -1;
        bool waiting = false;
        for (int j = 0; j < 3; ++j) {
            const mission::weapon* w = m.weapon_at(j);
            if (!w) continue;
            if (w->sel == 1) waiting = !ready(*w);
            else if (spare < 0 && ready(*w)) spare = j;
        }
        if (!waiting || spare < 0) return nullptr;
        const platform::Instance* wheel = nullptr;
        world.each<mission::cark>([&](mission::cark& c) {
            if (c.no == spare && c.en == 1) wheel = &c;
        });
        return wheel;
    }

    // Makes one pass over the living creatures, keeping the lowest ordinary one, the lowest egg
    // and the castle, then picks among them by priority. y grows downward, so the lowest has the
    // largest y.
    static std::optional<Aim> target(platform::World& world, const mission::main& m) {
        const enemies::cr_par *lowest = nullptr, *egg = nullptr, *castle = nullptr;
        // One call for the type: over a crowd of many kinds each such call is a jump the
        // processor guesses wrong.
        for (int id : m.lst_cre_alive) {
            const platform::Instance* i = world.get(id);
            // An id in the list may have no instance behind it, and the is_a test must come before
            // the static_cast, which checks nothing itself.
            if (!i) continue;
            const platform::ObjectType& type = i->object();
            if (!type.is_a(enemies::cr_par::object_type())) continue;
            const auto* e = static_cast<const enemies::cr_par*>(i);
            if (e->alive != 1 || e->hp <= 0) continue;
            if (type.is_a(enemies::cre_egg::object_type())) {
                if (!egg || e->y > egg->y) egg = e;
            } else if (type.is_a(enemies::cre_castle::object_type())) {
                castle = e;
            } else {
                const bool lower = e->y > 50 && (lowest == nullptr || e->y > lowest->y);
                lowest = lower ? e : lowest;
            }
        }
        // The order of these tests is the bot's priority. With a creature at y 900 and an unhurt
        // egg, the creature is past near_line (850) and is chosen; once the egg's hp is below
        // hp_max, the egg is. With the creature at 800 the egg is chosen either way.
        const bool egg_hit = egg && egg->hp < egg->hp_max;
        if (lowest && lowest->y > near_line && !egg_hit) return Aim{lowest->x, lowest->y};
        if (egg) return Aim{egg->x, egg->y, true};
        if (castle) return Aim{castle->x, castle->y + castle_body, true};
        if (lowest) return Aim{lowest->x, lowest->y};
        return std::nullopt;
    }

    // Kept between frames, so that the bot knows whether its finger is still down.
    bool pressing_ = false;
};

// Writes one JSON object per line: one for the globals, or one for each instance that each_named
// visits. If it visits none, nothing is written.
void dump(platform::World& world, long frame, const std::string& object, std::ostream& out) {
    const std::string head = "{\"frame\":" + std::to_string(frame) + ",\"object\":";
    if (object == "global") {
        JsonSink fields;
        shared::dump_globals(fields);
        out << head << "\"global\",\"fields\":" << fields.object() << "}\n";
        return;
    }
    world.each_named(object, [&](platform::Instance& i) {
        // A new sink for each instance, as a JsonSink keeps all the fields it was given and has no
        // reset.
        JsonSink fields;
        i.dump_fields(fields);
        out << head << json_string(i.object().name) << ",\"id\":" << i.id() << ",\"x\":" << json_number(i.x)
            << ",\"y\":" << json_number(i.y) << ",\"fields\":" << fields.object() << "}\n";
    });
}

}  // namespace

// Returns 2 for a bad option, script, room or spawn and for a screenshot that cannot be saved,
// otherwise 0. Failed save writes are reported on err but do not change the status.
int run_replay(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    Options o;
    if (auto problem = parse_options(args, o)) {
        err << "linehold-replay: " << problem->line << "\n";
        if (problem->with_usage) err << usage;
        return 2;
    }
    if (o.help) {
        out << usage;
        return 0;
    }
    std::multimap<long, InputEvent> script;
    if (o.input)
        if (auto problem = read_script(*o.input, script)) {
            err << "linehold-replay: " << *problem << "\n";
            return 2;
        }

    const auto& tables = assets::tables();
    // Declared before world and so destroyed after it, which keeps the pointer given to
    // set_file_writer valid for the whole life of the world.
    platform::FileWriter writer;
    // A screen that waits for a write's outcome then sees it on the same frame in every run.
    writer.set_outcome_waits(true);
    platform::World world(tables, o.data);
    world.set_file_writer(&writer);
    platform::Mixer mixer(tables.sounds);
    mixer.set_logging(false);
    world.set_audio(&mixer);
    // Seeded before prepare_game and start, so that random draws made there would follow --seed
    // too.
    world.random().set_seed(o.seed);
    frontend::prepare_game(world, o.room);
    if (!world.room_def(o.room)) {
        err << "linehold-replay: no room " << o.room << "\n";
        return 2;
    }
    // Room names are looked up in the world, so parse_options cannot check them. Doing it before
    // start keeps a misspelt --until from running up to a million frames for nothing.
    if (o.until && !world.room_def(*o.until)) {
        err << "linehold-replay: no room " << *o.until << " (--until)\n";
        return 2;
    }
    world.start(o.room);

    platform::NullCanvas null_canvas;
    // Made at the first frame with a screenshot and then kept; all other frames are stepped on
    // null_canvas, so a run without --shot never creates it.
    std::optional<platform::sdl::SoftwareCanvas> picture;
    std::optional<Bot> bot;
    if (o.bot) bot.emplace();
    // The last frame that was run, for the closing line; it stays 0 with --frames 0.
    long ran = 0;
    for (long f = 1; f <= o.frames && !world.game_ended(); ++f) {
        ran = f;
        for (auto [it, end] = script.equal_range(f); it != end; ++it) {
            const InputEvent& e = it->second;
            switch (e.kind) {
                case InputEvent::Kind::press: world.push_pointer({platform::PointerKind::press, e.x, e.y}); break;
                case InputEvent::Kind::move: world.push_pointer({platform::PointerKind::move, e.x, e.y}); break;
                case InputEvent::Kind::release: world.push_pointer({platform::PointerKind::release, e.x, e.y}); break;
                case InputEvent::Kind::back: world.push_back_key(); break;
            }
        }
        for (auto [it, end] = o.spawns.equal_range(f); it != end; ++it) {
            // An unknown enemy name is found only here, when its frame comes, and ends the run.
            enemies::cr_par* e = enemies::create_enemy(world, it->second.object, it->second.x, it->second.y);
            if (!e) {
                err << "linehold-replay: no enemy object " << it->second.object << "\n";
                return 2;
            }
            // The bot's target() walks only this list, so an enemy missing from it would never be
            // aimed at. Spawns come before the bot's turn, which lets it consider them on the same
            // frame.
            if (auto* m = world.find<mission::main>()) platform::list_add(m->lst_cre_alive, e->id());
        }
        if (bot) bot->before_frame(world);
        const auto shots = o.shots.equal_range(f);
        // Either branch steps the world exactly once. Several shots of one frame save the same
        // drawn picture to different files.
        if (shots.first != shots.second) {
            if (!picture) picture.emplace(tables);
            world.step(*picture);
            for (auto it = shots.first; it != shots.second; ++it)
                if (!picture->save_png(it->second)) {
                    err << "linehold-replay: cannot write " << it->second.string() << "\n";
                    return 2;
                }
            for (const auto& fault : picture->take_text_faults())
                err << "linehold-replay: frame " << f << ": " << fault.font << " has no glyph for \"" << fault.missing
                    << "\" in \"" << fault.text << "\"\n";
        } else {
            world.step(null_canvas);
        }
        // The request is taken on the left of &&, so the call is made on every frame, even while
        // there is no picture.
        if (world.take_free_textures_request() && picture) picture->free_textures(world.wanted_pictures());
        // Moves the sound on by the length of one frame: a sound rate of 44100 at 60 frames per
        // second would give 735 samples. The max keeps a frame rate of 0 from dividing by zero.
        mixer.advance(platform::sound_rate / std::max(1, world.frame_rate()));
        for (auto [it, end] = o.dumps.equal_range(f); it != end; ++it) dump(world, f, it->second, out);
        // Tested after the step and the dumps, so the frame that enters the room is still dumped,
        // and at least one frame runs even when --room and --until name the same room.
        if (o.until && world.room() == *o.until) break;
    }
    // flush is called before failures() is read, so the count includes failures that come up while
    // flushing.
    if (!writer.flush() || writer.failures() > 0)
        err << "linehold-replay: " << writer.failures() << " writes of save failed\n";
    // Closes the output of a completed run. Unlike the dump lines it has no "object" key, by which
    // a reader can tell them apart.
    out << "{\"frame\":" << ran << ",\"room\":" << json_string(world.room()) << "}\n";
    return 0;
}

}  // namespace tools
