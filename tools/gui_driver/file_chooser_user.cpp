#include "tools/gui_driver/file_chooser_user.h"

#include <chrono>

#include <gtk/gtk.h>
#include <wx/filedlg.h>
#include <wx/filename.h>

namespace brismere {

namespace gui {

namespace {

GtkWidget* find_descendant(GtkWidget* widget, GType type) {
  if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type)) return widget;
  if (!GTK_IS_CONTAINER(widget)) return nullptr;
  GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
  GtkWidget* found = nullptr;
  for (GList* child = children; child && !found; child = child->next)
    found = find_descendant(GTK_WIDGET(child->data), type);
  g_list_free(children);
  return found;
}

wxString from_gtk(gchar* text) {
  const wxString converted = text ? wxString::FromUTF8(text) : wxString();
  g_free(text);
  return converted;
}

// The first top-level window on screen of GTK type `type`, or null.
GtkWidget* shown_window(GType type) {
  GList* windows = gtk_window_list_toplevels();
  GtkWidget* found = nullptr;
  for (GList* window = windows; window && !found; window = window->next) {
    GtkWidget* widget = GTK_WIDGET(window->data);
    if (G_TYPE_CHECK_INSTANCE_TYPE(widget, type) && gtk_widget_get_mapped(widget)) found = widget;
  }
  g_list_free(windows);
  return found;
}

bool chooser_question(GtkWidget* box) {
  GtkWindow* parent = gtk_window_get_transient_for(GTK_WINDOW(box));
  return parent && GTK_IS_FILE_CHOOSER_DIALOG(parent);
}

}  // namespace

void type_into_chooser(wxFileDialog* dialog, const wxString& path) {
  GtkWidget* widget = find_descendant(GTK_WIDGET(dialog->GetHandle()), GTK_TYPE_FILE_CHOOSER_WIDGET);
  g_signal_emit_by_name(widget, "location-popup", static_cast<const char*>(path.utf8_str()));
}

chooser_user::chooser_user(const chooser_reply& reply)
    : reply_(reply), deadline_(std::chrono::steady_clock::now() + std::chrono::seconds(20)) {
  source_ = g_timeout_add(
      50,
      [](gpointer data) -> gboolean {
        static_cast<chooser_user*>(data)->act();
        return G_SOURCE_CONTINUE;
      },
      this);
}

chooser_user::~chooser_user() { g_source_remove(source_); }

void chooser_user::act() {
  const bool late = std::chrono::steady_clock::now() > deadline_;
  if (GtkWidget* box = shown_window(GTK_TYPE_MESSAGE_DIALOG)) {
    seen_.questions.push_back(from_gtk([box] {
      gchar* text = nullptr;
      g_object_get(box, "text", &text, nullptr);
      return text;
    }()));
    const bool yes = reply_.replace && !late;
    if (!yes) give_up_ = true;
    // The chooser's question answers to ACCEPT, the toolkit's message boxes to YES.
    gtk_dialog_response(GTK_DIALOG(box), yes ? (chooser_question(box) ? GTK_RESPONSE_ACCEPT
                                                                       : GTK_RESPONSE_YES)
                                             : (chooser_question(box) ? GTK_RESPONSE_CANCEL
                                                                      : GTK_RESPONSE_NO));
    return;
  }
  GtkWidget* chooser = shown_window(GTK_TYPE_FILE_CHOOSER_DIALOG);
  if (!chooser) return;
  if (late || give_up_) {
    if (late) timed_out_ = true;
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
    return;
  }
  if (!seen_.shown) {
    // The chooser fills in its folder after it appears.
    const wxString folder = from_gtk(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser)));
    if (folder.empty()) return;
    seen_.shown = true;
    seen_.folder = folder;
    seen_.title = wxString::FromUTF8(gtk_window_get_title(GTK_WINDOW(chooser)));
    typed_into_ = chooser;
    type_into(chooser);
    return;
  }
  if (chooser != typed_into_) return;
  // A tick later, as a user presses the button after typing, once the field
  // shows what was typed and has the keyboard: the chooser, still filling in
  // the folder it opened on, may have taken either away meanwhile (an accept
  // then answers from the file list, where nothing is chosen, and nothing
  // happens), and the user types again. A name the chooser completed in the
  // field (its suggestion, selected) is deleted first, as the user answers
  // for what they typed.
  if (!accepted_) {
    GtkWidget* field = gtk_window_get_focus(GTK_WINDOW(chooser));
    const wxString shown =
        field && GTK_IS_ENTRY(field) ? wxString::FromUTF8(gtk_entry_get_text(GTK_ENTRY(field)))
                                     : wxString();
    if (shown != reply_.typed) {
      if (shown.StartsWith(reply_.typed) &&
          gtk_editable_get_selection_bounds(GTK_EDITABLE(field), nullptr, nullptr)) {
        gtk_editable_delete_selection(GTK_EDITABLE(field));
      } else {
        type_into(chooser);
      }
      return;
    }
    accepted_ = true;
    accepted_at_ = std::chrono::steady_clock::now();
    gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_ACCEPT);
    return;
  }
  // The chooser checks the typed name off the main thread and answers (or
  // asks, and answers a while after the question too) later: hundreds of
  // milliseconds on a loaded machine. Still there once it shows the typed
  // folder (it went into it), or far beyond that while (it would not take
  // the name): the user gives up.
  const wxString folder = from_gtk(gtk_file_chooser_get_current_folder(GTK_FILE_CHOOSER(chooser)));
  const bool went_into_folder = wxFileName::DirName(folder) == wxFileName::DirName(reply_.typed);
  const bool waited_long = std::chrono::steady_clock::now() - accepted_at_ > patience;
  if (went_into_folder || waited_long) gtk_dialog_response(GTK_DIALOG(chooser), GTK_RESPONSE_CANCEL);
}

void chooser_user::type_into(GtkWidget* chooser) {
  GtkWidget* widget = find_descendant(chooser, GTK_TYPE_FILE_CHOOSER_WIDGET);
  g_signal_emit_by_name(widget, "location-popup", static_cast<const char*>(reply_.typed.utf8_str()));
}

}  // namespace gui

}  // namespace brismere
