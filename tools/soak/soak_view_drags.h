#pragma once

#include <random>
#include <string>

namespace brismere {

// A drag with the real pointer (press, a few moves, release) in the main
// window's view, from a place the run picks: the emitter's cross, the force
// arrow's head or the launch cone's tip to a random place in the view; a
// right-button drag from a handle; or a left drag from a place no handle
// is near. Then it checks what the user would: a handle drag is one undo
// step named as the Edit menu shows it, the handle went where the pointer
// took it (the emitter moved by the dragged distance in view units), undo
// puts every setting back bit for bit and redo brings the drag back; the
// right button, a drag from an empty place and a drag while the handles
// are hidden change nothing. Throws soak_failure when one does not hold;
// says what it did, for the action log.
std::string drag_in_view(std::mt19937_64& random);

}  // namespace brismere
