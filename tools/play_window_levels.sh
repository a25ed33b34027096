#!/bin/bash
# Plays drawing levels 1 to 10 in the real window with real X mouse strokes (xdotool), reading
# the answer lines through the driver. Run under a virtual display:
#   xvfb-run -a -s "-screen 0 1280x1024x24" tools/play_window_levels.sh [path/to/quillbrook]
set -u
game="${1:-$(cd "$(dirname "$0")/.." && pwd)/build/dev/quillbrook}"
dir=$(mktemp -d)
rm -f $dir/in.fifo; mkfifo $dir/in.fifo
"$game" --driver --data-dir $dir/data10 --window-size 540x960 < $dir/in.fifo > $dir/replies10.txt 2>$dir/err10.txt &
pid=$!
exec 3>$dir/in.fifo
echo 0 > $dir/n
ask() { n=$(( $(cat $dir/n) + 1 )); echo $n > $dir/n; echo "${1%\}},\"id\":\"q$n\"}" >&3; for i in $(seq 50); do sleep 0.05; r=$(grep "\"id\":\"q$n\"" $dir/replies10.txt) && break; done; echo "$r"; }
sleep 6
wid=$(xdotool search --onlyvisible --name '^Quillbrook$' | head -n1)
press() { xdotool mousemove --window "$wid" $1 $2; sleep 0.1; xdotool mousedown 1; sleep 0.1; xdotool mouseup 1; sleep 0.4; }
centre() { ask "{\"cmd\":\"find\",\"name\":\"$1\"}" | python3 -c "
import sys,json
d=json.load(sys.stdin)
act=[o for o in d.get('objects',[]) if o['active']]
if act: r=act[0]['rect']; print(int((r[0]+r[2]/2)/2), int((r[1]+r[3]/2)/2))"; }
click_name() { c=$(centre $1); [ -n "$c" ] && press $c && return 0; return 1; }
# The solved page turns away over the next level and holds input meanwhile.
wait_turn() { for i in $(seq 40); do ask '{"cmd":"find","name":"PageTurn"}' | grep -q '"active":true' || return 0; sleep 0.1; done; }
click_name buttonStart; sleep 2; click_name okButton; sleep 1
for level in $(seq 10); do
  # The current stage is the one whose caption is shown.
  sid=$(ask '{"cmd":"find","name":"telopBefore"}' | python3 -c "
import sys,json,re
d=json.load(sys.stdin)
for o in d['objects']:
    if o['active']:
        m=re.search(r'stage_(\d+)',o['path']); print(m.group(1)); break")
  pts=$(ask '{"cmd":"find","name":"answerLine"}' | python3 -c "
import sys,json
sid='$sid'
d=json.load(sys.stdin)
for o in d['objects']:
    if 'stage_'+sid in o['path'] and o.get('points'):
        pts=o['points']; out=[]
        for a,b in zip(pts,pts[1:]):
            for i in range(8): t=i/8; out.append((a[0]+(b[0]-a[0])*t,a[1]+(b[1]-a[1])*t))
        out.append(tuple(pts[-1])); print(' '.join(f'{int(x/2)},{int(y/2)}' for x,y in out)); break")
  first=${pts%% *}
  xdotool mousemove --window "$wid" ${first%,*} ${first#*,}; sleep 0.1; xdotool mousedown 1
  for p in $pts; do xdotool mousemove --window "$wid" ${p%,*} ${p#*,}; sleep 0.03; done
  xdotool mouseup 1; sleep 2.5
  click_name getBtn && sleep 2.5
  click_name btnNext; sleep 4.5
  click_name adCloseButton && sleep 1
  wait_turn
  echo "level $level stage $sid -> $(ask '{"cmd":"text","name":"dayText"}')"
done
ask '{"cmd":"prefs","key":"ClearedLevel"}'
ask "{\"cmd\":\"screenshot\",\"file\":\"$dir/after10.png\"}"
echo '{"cmd":"quit"}' >&3
exec 3>&-
wait $pid
