#pragma once

class TestGLCanvas;
class wxWindow;

// The "Import Particle Info" command: asks for an emitter file and assigns
// what it holds into the canvas's live emitter, which stays the same object:
// its particles are dropped, lifespan and position return to their defaults.
// A file that cannot be read changes nothing and the user is told. Textures
// named in the file load in the canvas's context; one that fails is named to
// the user, the file's other values still load and new particles keep the
// texture they had.
void import_particle_info(wxWindow* parent, TestGLCanvas& canvas);
