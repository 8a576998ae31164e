#pragma once
// A write of `save` or `tmp` that did not reach the disk is never silent. Each run of failed
// writes is logged once (one line on standard error, naming the file and the cause) and shown
// once, as a notice over the current screen for a few seconds; the next write that succeeds
// ends the run, so a later failure is reported again. A change the player asked for that
// could not be stored (Failure::undo) shows the notice each time, since the press did nothing.
// This notice is the only one: every screen that writes `save` reports through it.
//
// What happens to the failed write is the writer's choice (SaveFile::commit):
// - Failure::undo, for a screen that can take its change back (a shop's command, a switch):
//   nothing is kept, and the screen leaves its memory as it was, so memory and file agree;
// - Failure::retry, for what cannot be taken back (the ammunition autosave, a grenade thrown,
//   a stimpack used): the writes are kept in memory, every later opening of `save` reads them,
//   and the next write of `save` stores them too. Through the background writer a write's
//   fate is known only later, so it is reported with the next write;
// - Failure::retry_now, the same for the tally's "continue", which stays until the disk has
//   answered (SaveFile::commit_later()) so that the notice shows before the room changes.
// A later change that fails and is taken back never takes the kept writes with it.
// A writer of `tmp`, or any other writer of its own, reports through report_write().
#include <string>
#include <string_view>

#include "platform/instance.h"

namespace platform {
class World;
}

namespace shared {

constexpr std::string_view write_notice_text = "Progress could not be saved";
constexpr int write_notice_frames = 240;

// Reports the outcome of one write; `why` is the store's error line. Returns `ok`. `asked`
// marks a change the player asked for, shown again within a run.
bool report_write(platform::World& world, bool ok, std::string_view why, bool asked = false);
// The same where no screen is at hand (a write at a screen's opening): the log line now, and
// the notice with show_unshown_write() once the screen stands.
bool report_write(bool ok, std::string_view why);
void show_unshown_write(platform::World& world);

// The notice: the text and the cause over the top of the screen, fading out.
class obj_write_notice : public platform::Instance {
    LH_OBJECT(obj_write_notice, platform::Instance)
public:
    void on_create() override;
    void on_timer(int n) override;
    void on_draw(platform::Canvas& canvas) override;
    void dump_fields(platform::FieldSink& out) const override;

    std::string why;
};

}  // namespace shared
