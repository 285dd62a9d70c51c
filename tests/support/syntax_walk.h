// Every node of a syntax tree in pre-order, with one tree cursor and no recursion:
// the walk that the analysis tests, the analysis fuzz targets and the parse
// benchmark's baseline all take.
#pragma once

#include <tree_sitter/api.h>

#include "parse_syntax.h"

namespace tessaly_test {

/// Calls visit(node) for `root` and every node below it, named and anonymous, in
/// pre-order.
template <class Visit>
void for_each_node(TSNode root, Visit&& visit) {
  tessaly_service::Cursor cursor(root);
  for (;;) {
    visit(cursor.node());
    if (ts_tree_cursor_goto_first_child(cursor.get())) continue;
    bool more = false;
    do {
      if (ts_tree_cursor_goto_next_sibling(cursor.get())) {
        more = true;
        break;
      }
    } while (ts_tree_cursor_goto_parent(cursor.get()));
    if (!more) return;
  }
}

}  // namespace tessaly_test
