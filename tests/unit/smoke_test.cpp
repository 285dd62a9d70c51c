// The third-party pieces are built and linked: a grammar parses, BLAKE3 hashes.
#include <gtest/gtest.h>
#include <tree_sitter/api.h>

#include "hash.h"

// The grammars export plain C symbols, so without C linkage the linker would look for mangled
// names.
extern "C" const TSLanguage* tree_sitter_typescript();
extern "C" const TSLanguage* tree_sitter_tsx();

TEST(Smoke, GrammarsParseOneLine) {
  for (const TSLanguage* language : {tree_sitter_typescript(), tree_sitter_tsx()}) {
    TSParser* parser = ts_parser_new();
    // Setting the language fails when the grammar's ABI version doesn't fit the linked tree-sitter
    // runtime.
    ASSERT_TRUE(ts_parser_set_language(parser, language));
    const char source[] = "const x: number = zzfx(...[1, 2]);";
    // The length leaves out the array's terminating null, which would otherwise be parsed as
    // source.
    TSTree* tree = ts_parser_parse_string(parser, nullptr, source, sizeof source - 1);
    ASSERT_NE(tree, nullptr);
    TSNode root = ts_tree_root_node(tree);
    EXPECT_STREQ(ts_node_type(root), "program");
    // tree-sitter recovers from syntax errors and still returns a tree, so a non-null tree alone
    // proves little.
    EXPECT_FALSE(ts_node_has_error(root));
    ts_tree_delete(tree);
    ts_parser_delete(parser);
  }
}

TEST(Smoke, Blake3OfAbc) {
  EXPECT_EQ(tessaly_service::content_hash("abc"),
            "6437b3ac38465133ffb63b75273a8db548c558465d79db03fd359c6cd5bd9d85");
}
