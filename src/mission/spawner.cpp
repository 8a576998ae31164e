#include "mission/spawner.h"

#include "enemies/cr_par.h"
#include "enemies/registry.h"
#include "mission/main.h"
#include "platform/world.h"
#include "shared/globals.h"
#include "shared/values.h"

namespace mission {

namespace {

// The spawner's timeline: one base cluster, then the rewind that sets the period.
int timeline0(platform::World& w) {
    if (const int id = w.find_timeline("timeline0"); id >= 0) return id;
    platform::Timeline tl;
    tl.name = "timeline0";
    tl.moments.push_back({spawner::first_cluster, [](platform::Instance& i) {
                              auto& s = static_cast<spawner&>(i);
                              spawn_clus(s, s.sp_count, 700, 300, s.cr_1, s.cr_2, s.cr_3);
                          }});
    // Rewound to 0 at this moment, the next frame is moment 0 again: clusters come `period` apart.
    tl.moments.push_back({spawner::period - 1, [](platform::Instance& i) { i.timeline_position = 0; }});
    return w.add_timeline(std::move(tl));
}

}  // namespace

enemies::cr_par* spawner::create_kind(int kind, double x, double y) const {
    return enemies::create_creature(world(), kind, x, y);
}

void spawner::on_create() {
    const main* m = world().find<main>();
    const int chapter = m ? m->chapter : 1;
    sp_count = 2 + chapter / 8;
    const auto& kinds = shared::globals().lst_cre[static_cast<std::size_t>(chapter)];
    cr_1 = kinds.empty() ? 1 : kinds[0];
    cr_2 = kinds.size() > 1 ? kinds[1] : cr_1;
    cr_3 = kinds.size() > 2 ? kinds[2] : cr_2;
    timeline_index = timeline0(world());
    timeline_position = 0;
    timeline_running = true;
}

void spawner::dump_fields(platform::FieldSink& out) const {
    out.field("sp_count", sp_count);
    out.field("cr_1", cr_1);
    out.field("cr_2", cr_2);
    out.field("cr_3", cr_3);
    out.field("timeline_position", timeline_position);
    out.field("timeline_running", timeline_running);
}

void spawn_clus(spawner& caller, int count, double width, double height, int k1, int k2, int k3) {
    platform::World& w = caller.world();
    platform::Random& r = w.random();
    main* m = w.find<main>();
    for (int n = 0; n < count; ++n) {
        double x = 0, y = 0;
        // A crowded band must never hang the frame: after the last try the creature goes
        // where that try fell.
        for (int attempt = 0; attempt < spawn_tries; ++attempt) {
            x = 30 + r.real(width);
            y = r.real(height) - 300;
            if (!w.collision_circle<enemies::cr_par>(x, y, 30)) break;
        }
        enemies::cr_par* c = caller.create_kind(cluster_kind(r.real(100), k1, k2, k3), x, y);
        if (c && m) platform::list_add(m->lst_cre_alive, c->id());
    }
}

}  // namespace mission
