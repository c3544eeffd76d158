# Listing a folder of 10,000 host files through find-first/find-next (bench_dos_listing),
# in milliseconds, beside the host's readdir and stat: dos_listing is the median of the
# listings after the first, dos_listing_first the first one alone (names read and aliased).
bench_case dos_listing ms "readdir+stat"
dos_listing_ours() { "$build/bin/bench_dos_listing" dos; }
dos_listing_peer() { "$build/bin/bench_dos_listing" host; }

bench_case dos_listing_first ms "readdir+stat"
dos_listing_first_ours() { "$build/bin/bench_dos_listing" first; }
dos_listing_first_peer() { dos_listing_peer; }
