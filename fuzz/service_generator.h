// What the service fuzz target sends: a small real workspace built once per run
// (nested folders, a symbolic link loop, a FIFO, files with odd names, the folders
// and extensions the walk must skip), and request sequences built from the fuzz
// input, whose paths come from that tree bent with "..", NUL, "%00", line feeds and
// over-long components.
//
// Where writes can go: only "initialize" writes, inside the storage folder.
// Storage paths all start in <tree>/s/1/2/3/4/store and hold at most four ".."
// components (symbolic links in the tree never lead upwards), so they stay
// inside <tree>/s/1, which is emptied and rebuilt for every input. The tree is
// removed at exit; trees left by a crashed run are removed by the next run.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>
#include <vector>

#include "handlers_records.h"
#include "json.h"

namespace service_fuzz {

struct SourceFile {
  std::string physical;  // canonical absolute path
  std::string bytes;
};

struct Tree {
  std::string top;        // canonical, removed at exit
  std::string workspace;  // <top>/w/1/2/3/4/ws, read-only for the service
  std::string store_top;  // <top>/s/1, rebuilt for every input
  std::string store;      // <top>/s/1/2/3/4/store
  std::vector<SourceFile> files;  // every regular file below <top>/w
  std::vector<std::string> root_bases;
  std::vector<std::string> document_bases;
  std::vector<std::string> storage_bases;
};

/// Builds the tree on the first call (and removes trees of crashed earlier runs);
/// returns it.
const Tree& the_tree();

/// Empties the storage area and builds it again: a file, a FIFO, a link loop and a
/// link to itself next to plain folders.
void rebuild_store();

enum class Method { Initialize, Scan, Parse, DidChange, Shutdown };

/// One message as sent, with what the checks need to know about it.
struct SentRequest {
  Method method;
  tessaly_service::json::Value id;  // null: a notification
  std::string body;
  std::string uri, text, storage;
  tessaly_service::ScanParams scan;
};

/// One to twelve messages read from the input; a "shutdown" ends the list.
std::vector<SentRequest> build_requests(FuzzedDataProvider& in);

}  // namespace service_fuzz
