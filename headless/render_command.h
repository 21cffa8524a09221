#pragma once

namespace brismere {

// `brismere --render EFFECT.spe ...`: renders an effect's frames to a sprite
// sheet or a sequence without opening a window or needing a display (see
// render_usage() for the arguments). argv[1] is "--render". Returns the exit
// status: 0 when every file is written, 1 on a failure (a message on stderr
// naming the file and the fault; no file is left behind), 2 on a usage error
// (the fault and the usage on stderr), 130 or 143 when SIGINT or SIGTERM
// stopped it (no file is left behind either). What was written is said in a
// line on stdout; progress goes to stderr when stderr is a terminal, and so
// does a warning about a sheet too large for web browsers. The toolkit's
// windowing is never started.
int run_render_command(int argc, char** argv);

}  // namespace brismere
