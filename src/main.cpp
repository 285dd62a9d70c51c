#include "handlers.h"

int main() {
  tessaly_service::AppState state;
  return 0;
}
