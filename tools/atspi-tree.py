#!/usr/bin/python3
# Writes the accessibility tree of the main window of "Lumarro Sopa de Letras",
# as AT-SPI reports it, into the file named by the first argument: one line
# per object (role, name, description, states, the label it is labelled by),
# the first few cells of a table only. Run by tools/atspi-tree.sh. Uses the
# Atspi introspection bindings that python3-pyatspi brings along.
import gi, sys, time
gi.require_version('Atspi', '2.0')
from gi.repository import Atspi
out = open(sys.argv[1], 'w')
app = None
for attempt in range(20):
    d = Atspi.get_desktop(0)
    for i in range(d.get_child_count()):
        a = d.get_child_at_index(i)
        if a and a.get_name() and 'sopa' in a.get_name().lower() and a.get_child_count() > 0:
            app = a
    if app: break
    time.sleep(1)
if not app:
    out.write('application not found\n'); sys.exit(1)
cells = [0]
def states(n):
    s = n.get_state_set()
    return [name for st, name in ((Atspi.StateType.FOCUSABLE, 'focusable'), (Atspi.StateType.FOCUSED, 'focused'), (Atspi.StateType.SENSITIVE, 'sensitive')) if s.contains(st)]
def dump(n, depth):
    role = n.get_role_name()
    if role == 'table cell':
        cells[0] += 1
        if cells[0] > 8:
            return
    line = '  ' * depth + '[%s] "%s"' % (role, n.get_name())
    desc = n.get_description()
    if desc: line += ' desc="%s"' % desc
    st = states(n)
    if st: line += ' ' + ','.join(st)
    for r in n.get_relation_set():
        if r.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            line += ' labelled-by:"%s"' % r.get_target(0).get_name()
    out.write(line + '\n')
    if role == 'table':
        try:
            out.write('  ' * (depth + 1) + '(table of %d rows x %d columns; the first cells follow)\n' % (Atspi.Table.get_n_rows(n), Atspi.Table.get_n_columns(n)))
        except Exception as e:
            out.write('  ' * (depth + 1) + '(table: %s)\n' % e)
    for i in range(n.get_child_count()):
        c = n.get_child_at_index(i)
        if c is not None:
            dump(c, depth + 1)
out.write('application "%s", %d windows\n' % (app.get_name(), app.get_child_count()))
for i in range(app.get_child_count()):
    w = app.get_child_at_index(i)
    if w.get_name() == 'Lumarro Sopa de Letras':
        dump(w, 0)
out.close()
