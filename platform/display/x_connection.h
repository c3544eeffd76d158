// Xlib ends the whole process when the connection to its server breaks, and the clean-up
// of that exit then waits on the dead connection for ever. A watched connection that
// breaks is only noted (with a line on stderr): the display stops using it, and the
// program ends in its own way.
#pragma once

struct SDL_Window;

namespace tandor::display {

// Watches the connection of `window` when it is one to an X server.
void WatchHostConnection(SDL_Window* window);
bool HostConnectionLost();
// The descriptor of the X connection of `window`; -1 when it has none.
int HostConnectionDescriptor(SDL_Window* window);

}  // namespace tandor::display
