# What a long file operation does between its steps (bench_ui_cycle): microseconds per
# cycle in the SDL display beside the headless one.
bench_case ui_cycle us headless
ui_cycle_setup() { host_display_named; }
ui_cycle_ours() { "$build/bin/bench_ui_cycle" sdl; }
ui_cycle_peer() { "$build/bin/bench_ui_cycle" headless; }
