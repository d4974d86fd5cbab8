#pragma once

// Makes the C library take buffers of a quarter megabyte and more straight from the system and
// give them straight back when freed. glibc otherwise raises that threshold after the first
// large buffer it frees and keeps later ones in its pools: the pictures start-up decodes
// (megabytes each, many freed on the decoding threads) would stay resident for the whole run,
// 120 MB of them. Nothing where the C library is another.
void returnLargeBuffersToTheSystem();
