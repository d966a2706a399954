# Sourced by the build scripts: the compiler cache every clone of the tree shares, and the
# timing of build stages.
#
# The cache is ccache's own (~/.cache/ccache unless CCACHE_DIR names another folder). Its
# size is kept in the cache's configuration, so that builds started by hand respect it too:
# GC_CCACHE_SIZE (by default 24G) unless CCACHE_MAXSIZE is set in the environment, which
# ccache then uses as it is. One commit's objects of the four presets take about 2 GB
# (compressed, as `ccache -s` counts them after a build of each), so the cache keeps many
# commits' worth. The tree's CMake files make ccache hash the paths under the clone's root
# relative to it, so another clone reuses the same objects.
if command -v ccache >/dev/null 2>&1 && [ -z "${CCACHE_MAXSIZE:-}" ]; then
  ccache --max-size "${GC_CCACHE_SIZE:-24G}" >/dev/null
fi

# The cache's hit and miss counters, as "hits misses".
gc_ccache_counters() {
  command -v ccache >/dev/null 2>&1 || { echo "0 0"; return; }
  ccache --print-stats 2>/dev/null | awk '
    $1 == "direct_cache_hit" || $1 == "preprocessed_cache_hit" { hits += $2 }
    $1 == "cache_miss" { misses += $2 }
    END { printf "%d %d\n", hits, misses }'
}

# gc_stage NAME COMMAND...: runs COMMAND and prints how long it took, as "== NAME: N s".
gc_stage() {
  local name="$1" start rc
  shift
  start=$(date +%s)
  set +e
  "$@"
  rc=$?
  set -e
  echo "== $name: $(( $(date +%s) - start )) s$( [ "$rc" = 0 ] || echo " (failed, exit $rc)")"
  return "$rc"
}

# gc_build_stage NAME COMMAND...: a build stage, with the cache's hit rate over its compiles.
gc_build_stage() {
  local name="$1" before after rc
  shift
  read -r -a before <<<"$(gc_ccache_counters)"
  set +e
  gc_stage "$name" "$@"
  rc=$?
  set -e
  read -r -a after <<<"$(gc_ccache_counters)"
  local hits=$(( after[0] - before[0] )) misses=$(( after[1] - before[1] ))
  local total=$(( hits + misses ))
  if [ "$total" -gt 0 ]; then
    echo "== $name: ccache $hits hits of $total compiles ($(( 100 * hits / total )) %)"
  else
    echo "== $name: ccache no compiles"
  fi
  return "$rc"
}
